#pragma once

#include "help_viewer.h"

#include <functional>

class QWidget;

// Shows our own help files: plain text with a contents page and one topic per help number.
class TextHelpViewer final : public HelpViewer {
public:
    explicit TextHelpViewer(std::function<QWidget*()> parent);

    void showContents(const QString& helpFile) override;
    void showTopic(const QString& helpFile, int topic) override;

private:
    std::function<QWidget*()> parent_;
};
