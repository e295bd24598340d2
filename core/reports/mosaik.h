#pragma once
// The picture mosaic (kind 10): the pictures of the persons and of their families in a
// grid of cells, row by row and page by page, each cell with a name above the picture
// and the picture's own name below it.
#include <cstdint>
#include <string>
#include <vector>

#include "reports/kindreport.h"

namespace kinreed {

class tmosaik : public tkindreport {
public:
    using tkindreport::tkindreport;

    // Works out the grid from the cell size and the paper, and lists the cells.
    void StartPrint() override;
    void PrintPage(int32_t page) override;

private:
    struct Cell {
        int32_t item = 0;  // the person the picture came with
        int32_t picture = 0;
        std::string caption;
    };

    void ListCells();
    void PrintCell(const Cell& cell, int row, int column);

    int columns_ = 1;
    int rows_ = 1;
    int pictureWidthMm_ = 0;
    int pictureHeightMm_ = 0;
    std::vector<Cell> cells_;
    size_t next_ = 0;
};

}  // namespace kinreed
