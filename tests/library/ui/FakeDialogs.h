#pragma once

#include "platform/Dialogs.h"

#include <optional>
#include <stdexcept>

// Dialogs that answer at once what the test set, and keep what they were asked to show.
class FakeDialogs : public platform::Dialogs {
public:
    FakeDialogs() { setCurrent(this); }
    ~FakeDialogs() override { setCurrent(nullptr); }

    QCoro::Task<int> showMessage(platform::MessageDialog dialog) override
    {
        message = dialog;
        co_return messageAnswer;
    }
    QCoro::Task<platform::CheckBoxAnswer> showCheckBoxQuestion(platform::CheckBoxQuestion question) override
    {
        checkBox = question;
        co_return checkBoxAnswer;
    }
    QCoro::Task<platform::TextInputAnswer> showTextInput(platform::TextInputDialog dialog) override
    {
        textInput = dialog;
        co_return textAnswer;
    }
    QCoro::Task<platform::ContentDialogResult> showReport(platform::ReportDialog dialog) override
    {
        report = dialog;
        co_return platform::ContentDialogResult::None;
    }

    int messageAnswer = 0;
    platform::CheckBoxAnswer checkBoxAnswer;
    platform::TextInputAnswer textAnswer;

    std::optional<platform::MessageDialog> message;
    std::optional<platform::CheckBoxQuestion> checkBox;
    std::optional<platform::TextInputDialog> textInput;
    std::optional<platform::ReportDialog> report;
};
