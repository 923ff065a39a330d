#pragma once
// Tiers of fixture rows.
//
// Every test starts from the installation's rows (db/install). `nivel(nome, carga)` asks for the
// tier NOME on top of the tier the test has so far ("oficina", then "oficina+ctrlepf", …):
// - the first time in the executable, the tables are brought to the parent tier, `carga` runs and
//   the tables it wrote are copied into a snapshot schema of the same server;
// - later, the test gets the snapshot instead: the tables are restored before the test's first
//   statement.
// `carga` may only write rows: it keeps no state in memory and reads nothing the test set. Called
// inside another loader, or after the test wrote rows of its own, `carga` simply runs and its rows
// are the test's own.
//
// After a test, only the tables it wrote are restored (DELETE, INSERT … SELECT from the snapshot
// of the tier, and the AUTO_INCREMENT a fresh load leaves); nothing is truncated.

#include <QString>

#include <functional>

namespace suporte {

void nivel(const QString& nome, const std::function<void()>& carga);
// The chain of tiers the running test starts from ("" the installation, "oficina+ctrlepf", …).
QString nivelAtual();
// The test starts from the installation's rows again (every test does so when it starts).
void comecarDoNivel();

// What the restores did so far in this executable.
struct EstatisticaRestauro {
    long long tabelas = 0;   // tables restored
    long long comandos = 0;  // statements run for restores and snapshots
};
EstatisticaRestauro estatisticaRestauro();

}  // namespace suporte
