#pragma once

#include <QStringList>

namespace qavo {

// The usage notes, one memo line each, blanks included.
QStringList nutzungshinweise();

}  // namespace qavo
