#pragma once
// A user interface that remembers what the core showed, and answers questions as told.
#include <string>
#include <utility>
#include <vector>

#include "app/userinterface.h"

namespace kinreed::test {

class RecordingUI : public UserInterface {
public:
    RecordingUI() { InstallUserInterface(this); }
    ~RecordingUI() override { InstallUserInterface(nullptr); }

    void ShowMessage(const std::string& caption, const std::string& text) override {
        messages.push_back(caption.empty() ? text : caption + ": " + text);
    }
    Answer AskYesNo(const std::string& caption, const std::string& text) override {
        questions.push_back(text);
        (void)caption;
        return answer;
    }
    void Beep() override { ++beeps; }
    // Joins only the family named in familyToJoin.
    bool AskJoinFamily(int family, int person) override {
        joinQuestions.emplace_back(family, person);
        return family == familyToJoin;
    }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    Answer answer = Answer::Yes;
    int beeps = 0;
    std::vector<std::pair<int, int>> joinQuestions;
    int familyToJoin = 0;
};

}  // namespace kinreed::test
