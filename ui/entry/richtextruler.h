#pragma once
// The ruler over a note's text with the markers of the current paragraph's first-line,
// left and right indents; dragging a marker sets the indent of the selected paragraphs.
#include <QWidget>

#include <functional>

class QFrame;
class QTextEdit;

namespace kinreed {

// The text beneath the ruler keeps this margin at the left and the right; the ruler's zero is there.
constexpr int kTextMargin = 6;

// A paragraph's indents in points as the ruler works with them: the first line from
// the left edge, the other lines from the first line, the right indent from the right edge.
struct RulerIndents {
    int first = 0;
    int left = 0;
    int right = 0;
    bool operator==(const RulerIndents&) const = default;
};

// Ruler pixels are points × 4/3; every conversion is truncated toward zero. The markers'
// left edges for a paragraph, and the indents that a marker left at `markerLeft` gives.
int FirstMarkerLeft(const RulerIndents& indents);
int LeftMarkerLeft(const RulerIndents& indents);
int RightMarkerLeft(const RulerIndents& indents, int rulerWidth);
int FirstIndentAt(int markerLeft, int markerHalfWidth);
int LeftIndentAt(int markerLeft, int markerHalfWidth, int firstIndent);
int RightIndentAt(int markerLeft, int markerHalfWidth, int rulerWidth);

class RulerMarker;

class RichTextRuler : public QWidget {
public:
    explicit RichTextRuler(QTextEdit* riched, QWidget* parent = nullptr);

    // Puts the markers where the current paragraph's indents are.
    void FollowSelection();

    RulerMarker* FirstInd;
    RulerMarker* LeftInd;
    RulerMarker* RightInd;
    QFrame* RulerLine;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Sets the selected paragraphs' indents from where the marker was let go.
    void MarkerDropped(RulerMarker* marker);
    RulerIndents CurrentIndents() const;
    // Where the ticks are drawn, between the top and the bottom markers.
    QRect Band() const;
    void SetIndents(const RulerIndents& indents);

    QTextEdit* riched_;
};

// A marker that the mouse drags along the ruler; it reports where it was let go.
class RulerMarker : public QWidget {
public:
    enum class Pointing { Down, Up };
    RulerMarker(Pointing pointing, std::function<void(RulerMarker*)> dropped, QWidget* ruler);

    int HalfWidth() const { return width() / 2; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Pointing pointing_;
    std::function<void(RulerMarker*)> dropped_;
    bool dragging_ = false;
};

}  // namespace kinreed
