// A message-box port that tests answer: it records every box and fails on one nobody expected.
#pragma once

#include "platform/prompter.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

struct AskedBox {
    QString text;
    QString title;
    BoxIcon icon;
    BoxButtons buttons;
};

class FakePrompter final : public Prompter {
public:
    // Queues the answer for the next box.
    void expect(BoxAnswer answer) { m_answers.push_back(answer); }

    BoxAnswer ask(const QString& text, const QString& title, BoxIcon icon, BoxButtons buttons, QWidget* owner) override
    {
        asked.push_back({text, title, icon, buttons});
        owners.push_back(owner);
        if (m_answers.empty()) {
            ADD_FAILURE() << "unexpected message box: " << title.toStdString() << ": " << text.toStdString();
            return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
        }
        const BoxAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    std::vector<AskedBox> asked;
    std::vector<const QWidget*> owners; // the owner each box was given, null for none

private:
    std::deque<BoxAnswer> m_answers;
};

// Checks that the boxes asked were these, in this order.
inline void expectBoxes(const FakePrompter& prompter, const std::vector<AskedBox>& boxes)
{
    ASSERT_EQ(prompter.asked.size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(prompter.asked[i].text, boxes[i].text) << i;
        EXPECT_EQ(prompter.asked[i].title, boxes[i].title) << i;
        EXPECT_EQ(prompter.asked[i].icon, boxes[i].icon) << i;
        EXPECT_EQ(prompter.asked[i].buttons, boxes[i].buttons) << i;
    }
}
