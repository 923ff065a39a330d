#pragma once
// Another workstation for the tests of concurrent work: its steps run on a thread of their own
// (with connections of their own) inside one unit of work. `antes` runs first, while this
// workstation waits; then this workstation goes on while the other holds its unit open for a
// moment before it runs `depois` and commits. The shared module globals are only ever used by
// one of the two at a time.

#include "platform/db.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace suporte {

class OutraEstacao {
public:
    OutraEstacao(std::function<void()> antes, std::function<void()> depois = {})
        : fio_([this, antes = std::move(antes), depois = std::move(depois)] {
              try {
                  plataforma::db::UnidadeTrabalho unidade;
                  antes();
                  pronta_ = true;
                  std::this_thread::sleep_for(std::chrono::milliseconds(300));
                  if (depois) depois();
                  unidade.commit();
              } catch (const std::exception& e) {
                  ADD_FAILURE() << "the other workstation: " << e.what();
              }
              pronta_ = true;
              plataforma::db::liberarTudo();
          })
    {
        while (!pronta_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~OutraEstacao() { fio_.join(); }
    OutraEstacao(const OutraEstacao&) = delete;
    OutraEstacao& operator=(const OutraEstacao&) = delete;

private:
    std::atomic<bool> pronta_{false};
    std::thread fio_;
};

// The other workstation runs `passo` around this one's `salvar`: committed before the save
// (`aoMesmoTempo` false), or written but not yet committed while the save runs (true).
inline void aoRedor(bool aoMesmoTempo, std::function<void()> passo, const std::function<void()>& salvar)
{
    if (aoMesmoTempo) {
        OutraEstacao outra(std::move(passo));
        salvar();
        return;
    }
    {
        OutraEstacao outra(std::move(passo));
    }
    salvar();
}

// A race of two workstations, round after round: `corrida(rodada, aoMesmoTempo)` runs once with
// the other workstation committed first and once with it still writing, in each of the rounds.
inline void emRodadas(int rodadas, const std::function<void(int rodada, bool aoMesmoTempo)>& corrida)
{
    for (int rodada = 1; rodada <= rodadas; ++rodada) {
        for (const bool aoMesmoTempo : {false, true}) {
            SCOPED_TRACE(std::to_string(rodada) + (aoMesmoTempo ? " at the same moment" : " one after the other"));
            corrida(rodada, aoMesmoTempo);
        }
    }
}

}  // namespace suporte
