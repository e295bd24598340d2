/*
 * Looks up the library's window texts by enum value in a table with an English and a German
 * column. One flag for the whole process selects the column at the moment of each lookup, so a
 * text already fetched keeps its language after a change.
 */
#include "librarytexts.h"

#include <array>

namespace xpict {

namespace {

struct Translation {
    const char* english;
    const char* german;
};

// In the order of Text.
constexpr std::array<Translation, 23> kTexts = {{
    {"New picture", "Neues Bild"},
    {"Picture", "Bild"},
    {"Picture list", "Bildliste"},
    {"Picture mosaic", "Bildmosaik"},
    {"File:", "Datei:"},
    {"Browse...", "Durchsuchen..."},
    {"Description:", "Beschreibung:"},
    {"Category:", "Kategorie:"},
    {"Year:", "Jahr:"},
    {"New...", "Neu..."},
    {"Edit...", "Bearbeiten..."},
    {"Delete", "Löschen"},
    {"Choose", "Auswählen"},
    {"OK", "OK"},
    {"Cancel", "Abbrechen"},
    {"Close", "Schließen"},
    {"Delete the picture \"%1\"?", "Das Bild \"%1\" löschen?"},
    {"No.", "Nr."},
    {"Kind", "Art"},
    {"Size", "Größe"},
    {"Pictures", "Bilder"},
    {"All files", "Alle Dateien"},
    {"The file cannot be added to the picture library.", "Die Datei kann nicht in die Bildbibliothek aufgenommen werden."},
}};
// Ties the table's size to the last enum value, so CannotAdd must stay last in Text. The order of
// the rows is not checked: a new text needs the same position in both places.
static_assert(kTexts.size() == static_cast<size_t>(Text::CannotAdd) + 1);

bool german = false;

}  // namespace

// A prefix is enough, in any case; any other code switches back to English.
void SetLanguage(const QString& code) { german = code.startsWith(QStringLiteral("deutsch"), Qt::CaseInsensitive); }

QString Tr(Text text) {
    const Translation& t = kTexts[static_cast<size_t>(text)];
    return QString::fromUtf8(german ? t.german : t.english);
}

}  // namespace xpict
