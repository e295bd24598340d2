#pragma once
// A print-out whose pages say their number. It remembers the pages it drew and the calls
// around them, and can act while a page is drawn.
#include <functional>
#include <string>
#include <vector>

#include "reports/printout.h"

namespace kinreed::test {

class NumberedPages : public TPrintOut {
public:
    NumberedPages(int32_t pages, PageCountAnswer count) : TPrintOut("Numbered"), pages_(pages), count_(count) {}

    PageCountAnswer PageCount() override { return count_; }
    bool HasPage(int32_t page) override { return page <= pages_; }
    void StartPrint() override { calls.push_back("start"); }
    void AfterPages() override { calls.push_back("after"); }
    void FinishPrint() override { calls.push_back("finish"); }
    void PrintPage(int32_t page) override {
        drawn.push_back(page);
        if (onPage) onPage(page);
        Output().SetFont({"Sans", -100, 0, 0, kBlack});
        Output().TextOut(300, 300, "page " + std::to_string(page));
    }

    std::vector<int32_t> drawn;
    std::vector<std::string> calls;
    std::function<void(int32_t)> onPage;

private:
    int32_t pages_;
    PageCountAnswer count_;
};

}  // namespace kinreed::test
