// The loaders of the fiscal details lay their grid out first: a layout that fails is reported
// under the layout's own code and name, not under the loader's; a failure of the loader's own
// statement stays under the loader's.

#include "support/grade_que_falha.h"
#include "support/suporte.h"

#include "fiscal/detalhe_documento.h"
#include "fiscal/grades_nfe.h"
#include "fiscal/grades_nfe_terceiro.h"
#include "fiscal/nfe_proprio_entrada.h"
#include "fiscal/relatorio_produtos.h"

#include "services/grades_pagamento.h"

#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/ui.h"

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

using suporte::GradeQueFalha;

// Each row ties one loader to two code-and-name pairs: the one its caller's trap carries and the
// one its layout step must report. carregar takes only the grid, so every lambda fixes the key
// and, where the loader asks for it, the layout's pair as well.
struct Carga {
    const char* nome;
    std::function<void(ModeloGrade&)> carregar;
    const char* codigoCarga;  // the loader's trap, as the detail screen runs it
    const char* nomeCarga;
    const char* codigoAjuste;
    const char* nomeAjuste;
    const char* tabela;  // one the loader's statement reads
};

// Names are compared character for character, so a stray space or quote in a name is part of the
// expected text. The first two rows share the loader's pair and the layout's code; only the
// layout's name tells them apart.
const Carga CARGAS[] = {
    {"inputs", [](ModeloGrade& g) { fiscal::CARREGAR_GRADE_INSUMOS(g, QStringLiteral("1")); }, "Y243065",
     "CARREGAR_GRIDPEDIDO_INSUMO ", "Y243064", "AJUSTAR_GRIDINSUMO", "ind_insumos"},
    {"labour", [](ModeloGrade& g) { fiscal::CARREGAR_GRADE_MAO_DE_OBRA(g, QStringLiteral("1")); }, "Y243065",
     "CARREGAR_GRIDPEDIDO_INSUMO ", "Y243064", "AJUSTAR_GRIDMAODEOBRA", "ind_maodeobra"},
    {"third-party items", [](ModeloGrade& g) { fiscal::CARREGAR_GRADE_ITENS_TERCEIRO(g, QStringLiteral("1")); },
     "T-0463-00020", "CARREGAR_GRIDPEDIDO", "T-0463-00019", "AJUSTAR_GRIDPEDIDO", "fiscal_arqlf_relnota"},
    {"fiscal-book entries",
     [](ModeloGrade& g) { fiscal::CARREGAR_GRADE_LIVRO_FISCAL(g, QStringLiteral("1"), QStringLiteral("1")); },
     "T-0759-00070", "CARREGAR_GRIDFISCAL_ARQSF", "T-0759-00069", "AJUSTAR_GRIDFISCAL", "fiscal_arqsf_relnota"},
    // the own outgoing NF-e's billed items, references and volumes, with the codes the screen gives
    {"billed items",
     [](ModeloGrade& g) {
         // The pair handed over here has to equal the row's codigoAjuste and nomeAjuste, because
         // the test expects the layout to report exactly what the caller gave it.
         fiscal::CARREGAR_GRADE_ITENS_FATURADOS(g, QStringLiteral("1"), {"T-0462-000038", "AJUSTAR_GRIDARQRELFAT"});
     },
     "T-0462-000039", "'CARREGAR_GRIDARQRELFAT", "T-0462-000038", "AJUSTAR_GRIDARQRELFAT", "fatlog_fatfiscal_relfat"},
    {"references",
     [](ModeloGrade& g) {
         fiscal::CARREGAR_GRADE_REFERENCIAS(g, QStringLiteral("1"), {"T-0068-00826", "AJUSTAR_GRIDRefDF"});
     },
     "T-0068-00827", "CARREGAR_GRIDRefDF ", "T-0068-00826", "AJUSTAR_GRIDRefDF", "fiscal_arqlf_referencia"},
    {"volumes",
     [](ModeloGrade& g) {
         fiscal::VolumesNFe v;
         v.RMX = QStringLiteral("1");
         fiscal::CARREGAR_GRADE_VOLUMES(g, v, {"D149101", "AJUSTAR_GRIDESPECIEVOL"});
     },
     "D149102", "CARREGAR_GRIDESPECIEVOL", "D149101", "AJUSTAR_GRIDESPECIEVOL", "derec_rmx_reldados"},
    {"commerce shipment items",
     [](ModeloGrade& g) {
         fiscal::CARREGAR_GRADE_ITENS_COMERCIO(g, QStringLiteral("1"),
                                               {"T-0462-000023", "AJUSTAR_GRIDRELDADOS_COMERCIO"});
     },
     "T-0462-000024", "CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO", "T-0462-000023", "AJUSTAR_GRIDRELDADOS_COMERCIO",
     "fiscal_lfrelestqvda"},
    {"supplier orders", [](ModeloGrade& g) { fiscal::CARREGAR_GRADE_OCF_RELACAO(g, QStringLiteral("1")); },
     "T-0039-00119", "CARREGAR_GRIDFIN_OCF_RELACAO", "T-0039-00118", "AJUSTAR_GRIDFIN_OCF_RELACAO",
     "compra_rmerc_arqpedido"},
    {"purchase orders", [](ModeloGrade& g) { fiscal::CARREGAR_GRADE_PCFOR_RELACAO(g, QStringLiteral("1")); },
     "T-0039-00121", "CARREGAR_GRIDCOMPRA_PCFOR_RELACAO", "T-0039-00120", "AJUSTAR_GRIDFIN_OCF", "compra_rmerc"},
    {"receipt order lines", [](ModeloGrade& g) { fiscal::CARREGAR_GRADE_RMERC_PEDIDO(g, QStringLiteral("1")); },
     "T-0039-00101", "CARREGAR_GRIDRMERC_PEDIDO", "T-0039-00100", "AJUSTAR_GRIDRMERC_PEDIDO", "compra_rmerc_arqpedido"},
    // the own NF-e lookup by number's items, with the codes that screen gives
    {"document items",
     [](ModeloGrade& g) {
         fiscal::CARREGAR_GRADE_ITENS_DOCUMENTO(g, QStringLiteral("1"), {"T-0469-00037", "AJUSTAR_GRIDPEDIDO"});
     },
     "T-0469-00038", "CARREGAR_GRIDRELDADOS", "T-0469-00037", "AJUSTAR_GRIDPEDIDO", "fiscal_arqlf_relnota"},
    {"own inbound items",
     [](ModeloGrade& g) { fiscal::CARREGAR_GRADE_ITENS_PROPRIO_ENTRADA(g, QStringLiteral("1")); }, "T-0056-00801",
     "CARREGAR_GRIDPEDIDO", "T-0056-00800", "AJUSTAR_GRIDPEDIDO", "fiscal_arqlf_relnota"},
    {"sealed volumes",
     [](ModeloGrade& g) {
         // The same loader and codes as the "volumes" row, but these fields send it to another
         // statement: the table that must be missing is the one of the seals, not
         // derec_rmx_reldados.
         fiscal::VolumesNFe v;
         v.IDtEMB = 2;
         v.IDTransp = 1;
         fiscal::CARREGAR_GRADE_VOLUMES(g, v, {"D149101", "AJUSTAR_GRIDESPECIEVOL"});
     },
     "D149102", "CARREGAR_GRIDESPECIEVOL", "D149101", "AJUSTAR_GRIDESPECIEVOL", "fiscal_arqlf_transp_vol_lacres"},
    {"payable's payments",
     [](ModeloGrade& g) { services::CARREGAR_GRADE_PAGAMENTO_DESPESA(g, QStringLiteral("1")); }, "T068034",
     "CARREGAR_GRIDINFOPag", "T068033", "AJUSTAR_GRIDINFOPag", "fin_despesa_duplicata"},
};

class CodigosPassos : public suporte::Teste {
protected:
    // The code and name the failure of the loader's run was reported under.
    std::pair<QString, QString> relatado(const Carga& c, ModeloGrade& g)
    {
        // Stays a pair of empty strings when nothing is reported, so a load that unexpectedly
        // succeeds fails the comparison instead of passing unnoticed.
        std::pair<QString, QString> r;
        // The two globals are read at the moment of the report, which is when they hold the pair
        // of the step that failed.
        definirRelatorErro([&](Form*, const ErroExecucao&) { r = {G_COD_ERRO, G_PROCEDIMENTO}; });
        // The trap is given the loader's pair. Getting the layout's pair back therefore means that
        // the layout put its own in place before failing.
        trap(nullptr, QString::fromLatin1(c.codigoCarga), QString::fromLatin1(c.nomeCarga), [&] { c.carregar(g); });
        return r;
    }
};

TEST_F(CodigosPassos, AFailingLayoutIsReportedUnderItsOwnCodeTheStatementUnderTheLoaders)
{
    for (const Carga& c : CARGAS) {
        SCOPED_TRACE(c.nome);
        // This run comes first, while the table still has its name, so the failure can only come
        // from the grid.
        GradeQueFalha falha;
        EXPECT_EQ(relatado(c, falha), (std::pair<QString, QString>{QString::fromLatin1(c.codigoAjuste),
                                                                   QString::fromLatin1(c.nomeAjuste)}));

        const QString tabela = QString::fromLatin1(c.tabela);
        // With the table renamed, the loader's statement has nothing to read and fails after the
        // layout has gone through.
        suporte::executar("RENAME TABLE " + tabela + " TO " + tabela + "_fora");
        // The destructor gives the table its name back at the end of each pass, even when an
        // exception leaves the loop body. Later rows depend on it: fiscal_arqlf_relnota, for one,
        // is used by three of them.
        struct Restaurar {
            QString tabela;
            ~Restaurar() { suporte::executar("RENAME TABLE " + tabela + "_fora TO " + tabela); }
        } restaurar{tabela};
        // An ordinary grid, so that the layout succeeds and the statement is the only step left to
        // fail.
        ModeloGrade g;
        EXPECT_EQ(relatado(c, g),
                  (std::pair<QString, QString>{QString::fromLatin1(c.codigoCarga), QString::fromLatin1(c.nomeCarga)}));
    }
}

}  // namespace
