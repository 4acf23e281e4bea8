#pragma once
// Private to the window layer: the compiled Norwegian texts of the
// toolkit's own dialogs (built from resources/platform/qt_nb.ts).

#include <cstddef>

extern const unsigned char kQvQtTranslation[];
extern const std::size_t kQvQtTranslationSize;
