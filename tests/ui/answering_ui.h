#pragma once
// The test user interface that also answers Yes/No questions as told, remembering them.
#include <string>
#include <vector>

#include "test_ui.h"

namespace kinreed::test {

class AnsweringUserInterface : public TestUserInterface {
public:
    Answer AskYesNo(const std::string& caption, const std::string& text) override {
        questions.push_back(caption + ": " + text);
        return answer;
    }

    std::vector<std::string> questions;
    Answer answer = Answer::Yes;
};

}  // namespace kinreed::test
