// The standard question box: a question in the window's language with answers of its own,
// modal, captioned with the application's name.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// One answer: its caption, and its role (the answer with RejectRole is what Escape and the
// box's close button give).
struct TAnswer {
  QString Caption;
  QMessageBox::ButtonRole Role;
};

// A modal box with the question icon and one button per answer, in order; the first answer is
// the default.
std::unique_ptr<QMessageBox> MakeQuestionBox(const QString& Text, const QList<TAnswer>& Answers);

// Asks the question and returns the position of the chosen answer in Answers. When set, the
// hook gets the text and the answers' captions instead and gives the answer (tests answer
// there, so that no modal box ever blocks them).
int AskQuestion(const QString& Text, const QList<TAnswer>& Answers);
extern std::function<int(const QString& Text, const QStringList& Captions)> QuestionBoxHook;
