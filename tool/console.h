// Standard output and standard error as the tool writes them.
#pragma once

#include <QByteArrayView>
#include <QString>

// Writes the bytes to standard output; false when they could not all be written.
bool WriteOut(QByteArrayView Bytes);

// "vdmitems-tool: <Message>" and a line break on standard error.
void Complain(const QString& Message);

// "vdmitems-tool: <Name>: <message>" with the error box's final period.
void ComplainAbout(const QString& Name, const QString& Message);

// Ends the run: flushes standard output and returns Status, or the failure status after
// reporting that standard output could not be written.
int Finish(int Status);
