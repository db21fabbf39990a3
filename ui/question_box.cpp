#include "ui/question_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include "window_fonts/named_fonts.h"

std::function<int(const QString& Text, const QStringList& Captions)> QuestionBoxHook;

namespace {
// Each button knows its answer's position; the box may lay them out in another order.
constexpr char AnswerProperty[] = "answer";
}  // namespace

std::unique_ptr<QMessageBox> MakeQuestionBox(const QString& Text, const QList<TAnswer>& Answers) {
  auto Box =
      std::make_unique<QMessageBox>(QMessageBox::Question, QApplication::applicationName(), Text,
                                    QMessageBox::NoButton, QApplication::activeWindow());
  Box->setWindowModality(Qt::ApplicationModal);
  // The main window stays above ordinary windows; the box must not end up beneath it.
  Box->setWindowFlag(Qt::WindowStaysOnTopHint);
  // A window of its own takes the application's font, not the main window's; named here, the
  // box is the same in every program that shows it.
  Box->setFont(ApplicationFont());
  for (qsizetype At = 0; At < Answers.size(); ++At) {
    QPushButton* Button = Box->addButton(Answers[At].Caption, Answers[At].Role);
    Button->setProperty(AnswerProperty, static_cast<int>(At));
    if (At == 0) Box->setDefaultButton(Button);
    if (Answers[At].Role == QMessageBox::RejectRole) Box->setEscapeButton(Button);
  }
  return Box;
}

int AskQuestion(const QString& Text, const QList<TAnswer>& Answers) {
  if (QuestionBoxHook) {
    QStringList Captions;
    for (const TAnswer& Answer : Answers) Captions << Answer.Caption;
    return QuestionBoxHook(Text, Captions);
  }
  const auto Box = MakeQuestionBox(Text, Answers);
  Box->exec();
  if (const QAbstractButton* Clicked = Box->clickedButton())
    return Clicked->property(AnswerProperty).toInt();
  // Closed without a button: the answer that rejects.
  for (qsizetype At = 0; At < Answers.size(); ++At)
    if (Answers[At].Role == QMessageBox::RejectRole) return static_cast<int>(At);
  return static_cast<int>(Answers.size()) - 1;
}
