#pragma once
// What the two service-invoice detail screens (the own NFS-e, form 467, and the supplier's,
// form 468) share: the command buttons, the status frame with the state labels, the main tab
// strip and the invoice's three pages (TABNOTASERV: "NFSe", "Descrição do Serviço",
// "VL.Serviço") with their frames, the issuer and addressee frame, and the filling of the
// labels, combo texts and description box from a record's texts.

#include "TelaDetalheFiscal.h"

#include "fiscal/nfe_proprio_saida.h"

#include "platform/controle_grade.h"

namespace fiscal_detail {

class TelaDetalheNfse : public TelaDetalheFiscal {
    Q_OBJECT
public:
    plataforma::ui::Abas *TABGERAL, *TABNOTASERV;
    plataforma::ui::Botao *BTCANCELAR, *BtSair, *BTDANFE, *BTXML, *BTPDF, *BTEMITENTE, *BTDESTINATARIO;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Combo *CMBTIPO_RPS, *CMBNATUREZANFSE;
    plataforma::ui::CaixaTextoMultilinha* TXTDESCRICAO_SERVICO;
    plataforma::ui::Rotulo* LBLFORMULARIO;

    // The start: Form_Load places the screen, records its logical name and the opener's context
    // and starts over ("INICIAR"); INICIAR_TELA is the frame's start (clears and identifies at
    // "INICIAR", loads the record at "SEL", lays the pages out), with the screen's own steps.

protected:
    TelaDetalheNfse(const QString& nome, Abertura abertura);

    // The buttons, the status frame and TABGERAL with these pages; the issuer and addressee frame
    // on page `paginaDestinatario`; the invoice's three pages on a strip on page 0. The supplier's
    // invoice also has its ISS retention combo and options and the IRPJ and INSS rates.
    void criarMoldura(const QStringList& paginas, int paginaDestinatario, bool terceiro);

    // The caption of a label of the fiscal document search; empty when the search is not loaded.
    static QString daBusca(const char* rotulo);

    static constexpr int LP = 11685, AP = 5775;  // TABGERAL
    static constexpr int LF = 11400, AF = 5280;  // a frame on one of its pages
    static constexpr int LN = 11160, AN = 4740;  // a frame on a nested strip's page
};

}  // namespace fiscal_detail
