#pragma once
// The better floor of the heaviest searches: for a bench path (by its name), the statements a
// database engineer would write for the rows of each of the program's statements, on the same
// schema and indexes, with the bench's values in place; an empty one stands for the program's
// own statement (nothing better found).

#include <QString>
#include <QStringList>

#include <map>

namespace bench {

const std::map<QString, QStringList>& melhores();

}  // namespace bench
