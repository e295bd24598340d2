#pragma once
// A tree on a printer's pages, as the tree print window and `kinreed-cli tree` both make
// it: the profile's paper box style, paper fonts and tree margins, the tree pictures of
// the picture library, the layout at the printer's page geometry and the print-out.
#include "trees/treeprintout.h"

class QPrinter;

namespace kinreed {

class Database;
class PrinterDevice;
class TreeState;
class tperson;

// The paper tree font and the heading font of the profile at the printer's resolution.
TreePrintFonts PaperTreeFonts(const QPrinter& printer);

// Lays the built tree out on the printer's pages by the parameter record's output mode.
// Throws TreeLimitError or TreeLayoutError; the tree is then freed.
void LayOutTreeForPrinter(TreeState& tree, Database& db, const QPrinter& printer);

// Builds the tree of the parameter record from `root` with the paper box style, then lays
// it out. Throws as LayOutTreeForPrinter and BuildTree; no tree is left then.
void StartPaperTree(TreeState& tree, Database& db, tperson& root, const QPrinter& printer);

// Prints the laid-out tree's sheets on `device`, whose pages are the printer's.
void PrintTreeSheets(TreeState& tree, const Database& db, PrinterDevice& device, const QPrinter& printer);

}  // namespace kinreed
