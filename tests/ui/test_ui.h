#pragma once
// The program's own Qt user interface, except that messages are remembered instead of
// waiting for a click, and a save asks for no file name but takes the one set here.
#include <string>
#include <vector>

#include "app/qtuserinterface.h"

namespace kinreed::test {

class TestUserInterface : public QtUserInterface {
public:
    void ShowMessage(const std::string& caption, const std::string& text) override {
        messages.push_back(caption + ": " + text);
    }
    std::string AskSaveFileName() override { return saveFileName; }

    std::vector<std::string> messages;
    std::string saveFileName;
};

}  // namespace kinreed::test
