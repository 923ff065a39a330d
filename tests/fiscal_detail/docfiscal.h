#pragma once
// The fiscal lookups as the user reaches them: the forms launcher opens the fiscal document
// search on the rows of support/oficina_docfiscal; every detail screen the search opens records
// what it was opened with (its context and the captions of its labels) and is left at once,
// unless a test handles it itself.

#include "support/oficina_docfiscal.h"
#include "support/suporte.h"

#include "fiscal_detail/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "fiscal_detail/telas.h"

#include "dialogs/telas.h"

#include "desk/telas.h"

#include "core/telas.h"

#include <map>
#include <vector>

namespace docfiscal {

using fiscal_detail::FISCAL_FRMDETALHE_DOCFISCAL;
using plataforma::ui::Form;
using plataforma::ui::Registro;

inline const char* const DETALHES[] = {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA",
                                       "FISCAL_SUBFRMNFe_TERCEIRO", "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE",
                                       "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE"};

// A detail screen as it was opened.
struct Detalhe {
    QString tela;
    QString contexto;
    std::map<QString, QString> rotulos;
};

class Teste : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        fiscal_detail::REGISTRAR_TELAS();
        dialogs::REGISTRAR_TELAS();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        oficina::carregarDocFiscal();
        for (const char* d : DETALHES) {
            const QString nome = QString::fromLatin1(d);
            telas.aoAbrir(nome, [this, nome](Form& tela) {
                Detalhe x{nome, G_CONTEXTO, {}};
                for (const QString& c : tela.nomesControles())
                    if (c.startsWith(QLatin1String("LBL"))) x.rotulos[c] = tela.legenda(c);
                abertos.push_back(x);
                suporte::clicar(tela, "BtSair");
            });
        }
    }

    // The search as the launcher's button opens it.
    FISCAL_FRMDETALHE_DOCFISCAL& abrir()
    {
        Form& lancador = Registro::telaPorNome(QStringLiteral("KORVANTE_FRMFORMULARIO_SERVIÇO"));
        suporte::clicar(lancador, "BTNOTAFISCAL");
        return static_cast<FISCAL_FRMDETALHE_DOCFISCAL&>(*Registro::porNome("FISCAL_FRMDETALHE_DOCFISCAL"));
    }

    // A number of the kind chosen, typed and entered.
    static void numero(FISCAL_FRMDETALHE_DOCFISCAL& t, const QString& n)
    {
        suporte::digitar(t, "TXTNUMERO", n);
        suporte::teclar(t, "TXTNUMERO", 13);
    }

    // The texts of a grid's column below its title row.
    static QStringList coluna(const plataforma::ui::Grade& g, int c)
    {
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }

    std::vector<Detalhe> abertos;
};

}  // namespace docfiscal
