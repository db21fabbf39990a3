// How an error's message is shown, in the error box and on the command line alike.
#pragma once

#include <QString>

// The message with a final period added when it is not empty and its last character's code
// is above the period's.
QString WithFinalPeriod(const QString& Message);
