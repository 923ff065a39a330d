#pragma once
// The fiscal document search (screen "FISCAL_FRMDETALHE_DOCFISCAL", form 166, logical name
// "DETALHE DOC FISCAL", process 6270): finds one fiscal document (an own or received NF-e, an
// own or received NFS-e) by one of its numbers or its NF-e access key, or lists the documents
// that match its filters, and opens the document's read-only detail screen.
//
// The action word in LBLPROCESSO drives it: "INICIAR" (start and cancel) becomes "INFORMAR"
// (the search page and the filter page shown); "SEL" (a number being resolved by CONSISTE) and
// "SEL_PESQUISA" (a filtered search) end in a detail word ("DETALHAR NFe PROPRIA", "DETALHAR
// NFe TERCEIRO", "DETALHAR NFSe PROPRIA", "DETALHAR NFSe TERCEIRO") or in the result list
// ("DETALHADO+1"). MOSTRAR_OBJETOS opens the detail of a detail word: the search hides itself,
// stores the detail's context in G_CONTEXTO, loads the detail screen (which copies the numbers
// it needs from this screen's hidden labels: the hand-over) and shows it modally; afterwards the
// search stays loaded and hidden, and control goes back to whoever showed the search.
//
// Hand-over labels (decimal texts): LBLNR_FISCAL (the fiscal header's key), LBLNR_DF (the NF-e
// number), LBLTpNf (direction), LBLIDmDF (model), LBLNR_PRNFSe (own NFS-e record), LBLNR_LCDF
// (received NFS-e record). Each number search empties them first: a detail never opens on the
// numbers of an earlier search.
//
// The party filter and the date filter are the receiving search panels (paineis) with this
// screen's options; the model, issuer, direction and the nine code filters, the result grid and
// the number search are this screen's own. Its readers are in fiscal/pesquisa_docfiscal.h.

#include "receiving/paineis_pesquisa.h"

#include "fiscal/pesquisa_docfiscal.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

#include <optional>
#include <vector>

namespace fiscal_detail {

class FISCAL_FRMDETALHE_DOCFISCAL : public processo::TelaProcesso {
    Q_OBJECT
public:
    FISCAL_FRMDETALHE_DOCFISCAL();

    // frame and dispatch
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void BTAJUDA_Click();
    void BtCancelar_Click();
    void BtSair_Click();
    void CMBTIPODOC_Click();
    void GRIDDADOS_Click();

    // the number search
    void CONSISTE();
    void ATUALIZAR_PESQUISA();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void TXTCHAVE_PESQUISA_KeyPress(int& KeyAscii);
    void BTPESQUISAR_Click();
    void CMBORDENAR_Click();
    void LBLMORDENAR_Click();
    void CMBGRID_KeyPress(int& KeyAscii);

    // the party and date filters (the receiving search panels)
    receiving::PaineisPesquisaRmr paineis;

    // model, issuer, direction and the code filters
    void CMBMODELOFISCAL_Click();
    void CMBIDENTIFICAO_EMISSOR_Click();
    void CMBTIPO_NF_Click();
    void CMBTIPO_OPFE_Click();
    // a code filter's combo chosen, and its caption label clicked (the filter cleared)
    struct FiltroCodigo;
    void CODIGO_Click(const FiltroCodigo& filtro);
    void LIMPAR_CODIGO_Click(const FiltroCodigo& filtro);

    // the result grid
    void AJUSTAR_GRIDDF_DETALHE();
    Q_INVOKABLE void CARREGAR_GRIDDF_DETALHE();

    using Rotulo = plataforma::ui::Rotulo;
    using Combo = plataforma::ui::Combo;
    using Moldura = plataforma::ui::Moldura;

    Rotulo *LBLFORMULARIO, *LBLNOME_PSE, *LBLMTIPO_NF, *LBLMORDENAR, *LBLITENSELECIONADOS;
    // hidden state: the search's codes and the hand-over numbers
    Rotulo *LBLIDF_EM, *LBLIDmDF, *LBLMDF, *LBLTpNf, *LBLtpEmis, *LBLfinNFe, *LBLNR_DF, *LBLNR_FISCAL, *LBLRMX, *LBLRMR,
        *LBLNR_PRNFSe, *LBLNR_LCDF;
    // hidden state of the party and code filters
    Rotulo *LBLIDtRS, *LBLCRS, *LBLIDcRS, *LBLCMZ, *LBLMATRIZ, *LBLESPECIE, *LBLTIPOCST_RS, *LBLidDest, *LBLPRNF,
        *LBLIDtOFE, *LBLOFE, *LBLIDsitdf, *LBLCNOP, *LBLSPS;
    Combo *CMBMODELOFISCAL, *CMBIDENTIFICAO_EMISSOR, *CMBTIPO_NF, *CMBTIPODOC, *CMBORDENAR, *CMBGRID,
        *CMBTIPODE_EMISSAONFe, *CMBDESTINO_OPERACAO, *CMBFINALIDADE, *CMBNOME_PRENOTA, *CMBTIPO_OPFE,
        *CMBOPERACAO_ESPECIFICA, *CMBSITUACAO_DF, *CMBNATUREZA_OPERACAO, *CMBSTATUS_MERIDANO;
    Rotulo *LBLMFORMADEEMI, *LBLMDESTOP, *LBLMFINALIDADE, *LBLMTIPOPRENOTA, *LBLMTIPOOFE, *LBLMOFE, *LBLMSITDF,
        *LBLMNATUREZAOP, *LBLMSTATUS;
    plataforma::ui::CaixaTexto *TXTNUMERO, *TXTCHAVE_PESQUISA;
    plataforma::ui::Botao *BTPESQUISAR, *BTCANCELAR, *BTSAIR, *BTAJUDA;
    plataforma::ui::Abas* TABGERAL;
    Moldura *FRADADOS, *FRAPESQUISA, *FRACHAVE_ACESSO, *FRAFILTRAR_DETALHES, *FRAOPCAO_CSTA, *FRARESULTADO;
    plataforma::ui::Grade* GRIDDADOS;

private:
    void criarControles();
    void criarPesquisa(QWidget* pagina);
    void criarFiltros(QWidget* pagina);
    void ligarEventos();
    // The code filters' events (their table is in the filters' file).
    void ligarFiltros();

    // The number search's steps (CONSISTE): the typed number resolved into the hand-over
    // labels by its kind; false when a gate or lookup refused it (its message shown).
    bool resolverNumero(const QString& tipo, long long numero);
    // The detail the resolved document opens, by issuer and model; false (nothing opens) when
    // none does or its number was not resolved.
    bool decidirDetalhe(const QString& tipo);
    // The search refused: G_VER "VER".
    void recusar();
    // The typed number as the lookups take it: beyond 32 bits it is a number no document
    // carries (-1), so each lookup answers with its own not-found message.
    static long long numeroDigitado(const QString& texto);
    // The number kinds offered for the model and issuer chosen, with the one chosen.
    void oferecerTiposDocumento(const QStringList& tipos, const QString& escolhido);

    // The documents the result grid lists, in its order.
    std::vector<fiscal::DocumentoListado> documentos_;
};

}  // namespace fiscal_detail
