#pragma once
// The budget bench's tests start as the bench's: the workshop, technician 7 logged in on company
// 1. The budget bench is opened as the technician opens it, from the bench's "Orçamento".

#include "bancada_teste.h"

#include "support/oficina_orcamento.h"

#include "service/budget/KORVANTE_FRMORCA_TECNICO.h"

namespace orcamento {

class Teste : public bancada::Teste {
protected:
    // The budget bench as the technician bench's "Orçamento" opens it.
    service::KORVANTE_FRMORCA_TECNICO& abrirOrcamento()
    {
        suporte::clicar(abrir(), QStringLiteral("BTORCA"));
        return plataforma::ui::tela<service::KORVANTE_FRMORCA_TECNICO>();
    }

    // A number typed into the number field, and Enter.
    static void pesquisar(service::KORVANTE_FRMORCA_TECNICO& o, const QString& numero)
    {
        suporte::digitar(o, QStringLiteral("TXTNUMERO"), numero);
        suporte::teclar(o, QStringLiteral("TXTNUMERO"), 13);
    }

    // The buttons shown, in the order of the action bar.
    static QStringList botoes(const service::KORVANTE_FRMORCA_TECNICO& o)
    {
        static const char* const nomes[] = {"BTINICIAR", "BTREPARO",   "BTPARAR",    "BtRetirar", "BTSUPORTE",
                                            "BTESTOQUE", "BTSTP",      "BTDESCARTE", "BtAbortar", "BtSalvar",
                                            "BTVOLTAR",  "BTCANCELAR", "BTSAIR",     "BTAJUDA"};
        QStringList r;
        for (const char* n : nomes)
            if (o.visivel(QString::fromLatin1(n))) r << QString::fromLatin1(n);
        return r;
    }

    static long long sps(long long nrOs)
    {
        return linha("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {nrOs})["SPS"].inteiro();
    }
};

}  // namespace orcamento
