// How the table window compares item names: in Russian alphabetical order with case ignored
// (ё beside е), and for a search with case ignored and ё taken as е.
#pragma once

#include <QCollator>
#include <QString>

// The one collator for names: Russian, case-insensitive. Not thread-safe: the window's thread.
const QCollator& NameCollator();

// The text a search compares: case folded, ё as е.
QString SearchFolded(const QString& Text);
