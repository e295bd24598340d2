#pragma once
// The rows of a list box as the program's own text.
#include <QListWidget>
#include <string>
#include <vector>

#include "app/qtext.h"

namespace kinreed::test {

inline std::vector<std::string> ListedLines(const QListWidget& list) {
    std::vector<std::string> lines;
    for (int row = 0; row < list.count(); ++row) lines.push_back(FromQ(list.item(row)->text()));
    return lines;
}

}  // namespace kinreed::test
