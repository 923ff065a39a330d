#pragma once
// The external-repair query: a process and one of its reports are chosen, the records of the
// report kind are narrowed by dates, supplier, client, product and codes, listed, printed and
// exported to a spreadsheet. It only reads. Opened from the main window's "SERVIÇO › CTRLEPF ›
// CONSULTA CTRLEPF".
//
// The class is divided over files: the controls and the frame (states, identity, combos,
// buttons, search, print, export: CTRLEPROD_FRMCTRLEPF_CSTA.cpp) and the filters and the lists
// (date filter, party and product pickers, code combos, the pending list:
// CTRLEPROD_FRMCTRLEPF_CSTA_filtros.cpp).

#include "consulta_ctrlepf.h"

#include "services/quadro_impressao.h"

#include "registers/comum/PainelProduto.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

#include <functional>
#include <map>
#include <optional>

namespace external_repair {

class CTRLEPROD_FRMCTRLEPF_CSTA : public processo::TelaProcesso {
    Q_OBJECT
public:
    CTRLEPROD_FRMCTRLEPF_CSTA();

    enum Aba { ABA_PESQUISA, ABA_DETALHES, ABA_RESULTADO };

    // --- frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTAO();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void BTPESQUISAR_Click();
    void BTIMPRESSAO_Click();
    void BTEXCEL_Click();
    void BTCancelar_Click();
    void BTAJUDA_Click();
    void BtSair_Click();
    Q_INVOKABLE void ATUALIZAR_PESQUISA();
    void IDENTIFICAR_RELATORIO();

    // --- date filter
    void CMBFILTRO_Click();
    void CMBDATA_Click();
    void CMBFILTRO_KeyPress(int& KeyAscii);
    void CMBDATA_KeyPress(int& KeyAscii);
    void CONSISTE_TEMPO();
    void MSKDATAINICIO_KeyPress(int& KeyAscii);

    // --- supplier, client and type pickers (the product's are the panel's)
    void CMBFORNECEDOR_Click();
    void CMBCLIENTE_Click();
    void LBLFORNECEDOR_Click();
    void LBLCLIENTE_Click();

    // --- code filters (the other code combos, the detail fields and their caption labels are
    // tables of LIGAR_DETALHES_CTRLEPF, campos_detalhe_ctrlepf.h)
    void CMBSETOR_Click();

    // --- lists and printing
    void AJUSTAR_GRIDPDCIA_CTRLEPF();
    void CARREGAR_GRIDPDCIA_CTRLEPF();
    void AJUSTAR_GRIDGERAL_CTRLEPF();
    void CARREGAR_GRIDPGERAL_CTRLEPF();
    // Prints once the list of the report kind in LBLcREL; false when the kind has no printed list.
    bool IMPRESSAO();

    // --- state labels
    plataforma::ui::Rotulo *LBLFORMULARIO, *LBLcREL;

    // --- process and report, overview
    plataforma::ui::Moldura* FRADADOS;
    plataforma::ui::Combo* CMBOPCAO;

    // --- tabs
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Moldura *FRAPESQUISA, *FRAFILTRAR_DETALHES, *FRARESULTADO;

    // date filter
    plataforma::ui::Moldura* FRADATAS;
    plataforma::ui::Rotulo *LBLMFILTRAR, *LBLMSEL, *LBLMDATA, *LBLINICIO, *LBLFIM;
    plataforma::ui::Combo *CMBFILTRO, *CMBDATA;
    plataforma::ui::MascaraEdicao *MSKDATA, *MSKDATAINICIO, *MSKDATAFIM;

    // supplier
    plataforma::ui::Moldura *FRARAZAOSOCIAL, *FRAMOSTRARRS;
    plataforma::ui::Combo* CMBFORNECEDOR;
    plataforma::ui::Rotulo *LBLFORNECEDOR, *LBLcFor, *LBLIDcRSFOR, *LBLCMZFOR, *LBLMATRIZ_FOR, *LBLIDtRSFOR;
    // client
    plataforma::ui::Moldura *FRACLIENTE, *FRACLIENTE_SEL;
    plataforma::ui::Combo* CMBCLIENTE;
    plataforma::ui::Rotulo *LBLCLIENTE, *LBLCRS, *LBLIDcRS, *LBLCMZ, *LBLMATRIZ, *LBLIDtRS;
    // what the branch picker confirmed: the branch's code, the kind of choice and its name
    plataforma::ui::Rotulo *LBLFILIAL_CRS, *LBLFILIAL_TIPO, *LBLFILIAL_NOME;
    // product
    registers::PainelProduto painel;
    // ordering
    plataforma::ui::Moldura* FRAORDENAR;
    plataforma::ui::Combo* CMBORDENAR;

    // detail filters
    plataforma::ui::Combo *CMBTIPO_CTRLEPF, *CMBCONTA_SERFOR, *CMBPOSICAO_REPARO, *CMBNOME_CCSP, *CMBSETOR,
        *CMBSIT_ITEM, *CMBSTATUS;
    plataforma::ui::Rotulo *LBLMIDtCTRLEPF, *LBLIDtCTRLEPF, *LBLcCSF, *LBLsREP, *LBLCCSP, *LBLSPS, *LBLSETSERV;
    // the caption labels a click on which clears their filter
    plataforma::ui::Rotulo *LBLMcCSF, *LBLMCCSP, *LBLMSPS, *LBLMsREP, *LBLMNFFAT, *LBLMDOCTERCEIRO, *LBLMNFRETORNO,
        *LBLMDOCUMENTO;
    plataforma::ui::CaixaTexto *TXTNR_OS, *TXTCTRL_INTERNO, *TXTSERIE_PECA, *TXTSERIAL_CLIENTE, *TXTRMR, *TXTNR_ENVIO,
        *TXTNR_CTRLEPF, *TXTNFE, *TXTNR_NFR, *TXTNR_NFFAT, *TXTDOCFISCAL, *TXTRMX, *TXTNR_RMT, *TXTNR_FISCAL,
        *TXTRMR_RET;
    plataforma::ui::MascaraEdicao *MSKDT_NFE, *MSKDT_NFR, *MSKDT_NFFAT, *MSKDTDOCFISCAL;
    plataforma::ui::Moldura *FRANOTAENTRADA, *FRANOTA_RETORNO, *FRANOTAFISCAL_FATURA, *FRADOCUMENTOFISCAL;

    // result
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Rotulo* LBLITENSELECIONADOS;
    // the billed total of the general list (its records counted once), hidden
    plataforma::ui::Rotulo* LBLVALORFATURA;

    // --- buttons
    plataforma::ui::Botao *BTPESQUISAR, *BTIMPRESSAO, *BTEXCEL, *BTCANCELAR, *BTAJUDA, *BtSair;

    // the grouping text of the printed lists (IDENTIFICAR_RELATORIO); no other screen reads it
    QString G_ORDEM_RELATORIO;
    // the rows of the last list (the item counter)
    long long itens = 0;
    // the sector chosen in CMBSETOR (none: no sector filter)
    std::optional<long long> cSetor;
    // The printed list of each report kind, by its code (130 to 133, impressos_ctrlepf.h).
    std::map<QString, std::function<void()>> listasImpressas;

private:
    void imprimirLista(const services::MembroQuadro& lista);
    void criarPesquisa(QWidget* pagina);
    void criarDetalhes(QWidget* pagina);
    void criarResultado(QWidget* pagina);
    void ligarEventos();
    // A control with its caption above it (named LBLM + the control's name after its prefix, or
    // `nomeRotulo`), the caption handed back in `rotulo`.
    template <class T>
    T* campo(QWidget* pai, const char* nome, const char* legenda, int esquerda, int topo, int largura,
             plataforma::ui::Rotulo** rotulo = nullptr, const char* nomeRotulo = nullptr);

    bool emEstado(const char* palavra) const { return emAcao(palavra); }
    // The filters as the controls hold them.
    FiltroConsultaCtrlepf filtro() const;
    // Every filter key emptied, the pickers back to choosing.
    void limparFiltros();
    // A chosen party's name and its frames; the font by the name's length.
    void mostrarParte(plataforma::ui::Rotulo* nome, plataforma::ui::Moldura* escolha,
                      plataforma::ui::Moldura* escolhida);
    // The branch picker over a headquarters of that side: a branch confirmed there becomes the
    // chosen party (code and name); "MATRIZ …" keeps the headquarters.
    void escolherFilial(plataforma::ui::LadoParte lado, plataforma::ui::Rotulo* codigo, plataforma::ui::Rotulo* nome);
    // The order number left (its gate) and a receipt protocol left (the process's check).
    void ordemDeixada();
    void protocoloDeixado(const plataforma::ui::CaixaTexto& campo);
    // The grid laid out for a list (the item counter back to 0); a list loaded into it.
    void disporGrade(ListaCtrlepf lista);
    void carregarLista(ListaCtrlepf lista);
    // The result controls of an empty search.
    void semResultado();
};

}  // namespace external_repair
