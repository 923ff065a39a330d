#pragma once
// The external-repair viewer: a unit is found by its internal control number, serial number or
// service order, the external-repair records of the orders found are listed, and the record a
// row names is shown on tabs with its service order, its dispatch and the other units of that
// dispatch, its remittance documents, the supplier's position and budget, the customer's
// position, its return and the supplier's forecasts. It writes nothing. Opened modally by the
// external-repair screen's "Detalhe CTRLEPF" and by the service-order inquiry, with nothing
// handed over.
//
// The class is divided over files: the controls and the frame (CTRLEPROD_FRMCTRLEPF_DETALHE.cpp),
// the record list, the displays and the forecasts tab (…_dados.cpp).

#include "detalhe_ctrlepf.h"
#include "TelaCtrlepf.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

namespace external_repair {

class CTRLEPROD_FRMCTRLEPF_DETALHE : public TelaCtrlepf {
    Q_OBJECT
public:
    CTRLEPROD_FRMCTRLEPF_DETALHE();

    enum Aba {
        ABA_OS,
        ABA_CTRLEPF,
        ABA_ENVIO,
        ABA_REMESSA,
        ABA_FORNECEDOR,
        ABA_RETORNO,
        ABA_RMA,
        ABA_PREVISAO,
        ABA_DESPESA
    };
    enum AbaFornecedor { FOR_POSICAO, FOR_ORCAMENTO, FOR_DESCRICAO, FOR_DESPESAS, FOR_POSICAO_CLIENTE };

    // --- frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    Q_INVOKABLE void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE() override;
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void OPTOS_Click();
    void OPTSERIE_Click();
    void OPTCTRLI_Click();
    void OPTPENDENTE_Click();
    void OPTTODOS_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void BTAJUDA_Click();
    void BTCancelar_Click();
    void BtSair_Click();

    // --- record list and displays
    void AJUSTAR_GRIDFLUXOTRABALHO();
    Q_INVOKABLE void CARREGAR_GRIDCONSULTA();
    void GRIDDADOS_Click();
    void MOSTRAR_DADOS() override;
    void MOSTRAR_DADOS_CTRLEPF();
    // The return of the record row the record display read.
    void MOSTRAR_DADOS_CTRLEPF_RETORNO(const RegistroDetalhe& registro);
    void AJUSTAR_GRIDENVIO();
    void CARREGAR_GRIDCTRLEPFENVIO_DETALHE();

    // --- forecasts
    void AJUSTAR_GRIDPREVFOR();
    Q_INVOKABLE void CARREGAR_GRIDPREVFOR();
    void GRIDPREVFOR_Click();
    void BTDETALHAR_Click();
    void BTANULARSEL_Click();
    void BTANULA_INFO_Click();
    void MOSTRAR_DADOS_CTRLEPF_PREVFOR();

    // --- the screen's flags, "S" or "N"
    QString FLAG_RETORNO = QStringLiteral("N");
    QString FLAG_RMA = QStringLiteral("N");
    QString FLAG_PREVFOR = QStringLiteral("N");
    QString FLAG_DESPESA = QStringLiteral("N");

    // the record of the row chosen in the list (0: none)
    long long NR_CTRLEPF_ESCOLHIDO = 0;

    // --- state labels and search
    plataforma::ui::Rotulo* LBLMOSTRARNR;
    plataforma::ui::Moldura *FRACONTROLE, *FRASITREG, *FRAIBM52S;
    plataforma::ui::Combo* CMBOPCAO;
    plataforma::ui::CaixaTexto *TXTNUMERO, *TXT52S;
    plataforma::ui::Opcao *OPTOS, *OPTSERIE, *OPTCTRLI, *OPTPENDENTE, *OPTTODOS;
    plataforma::ui::Grade* GRIDDADOS;

    // --- status frame
    plataforma::ui::Moldura* FRAMOSTRA;
    plataforma::ui::Rotulo* LBLSTATUSPARADO;

    // --- tabs
    plataforma::ui::Abas *TABRMA, *TABFIN_DESPESA;
    plataforma::ui::Moldura *FRACTRELPF_RETORNO, *FRAPREVISAO_SEL, *FRAINFOSEL, *FRAPREVISAO;

    // the service order (the product's own code, the entry's date)
    plataforma::ui::Rotulo *LBLcPROD, *LBLDATAENTRADA;
    // the record and its documents (the record's pages, shared with the other record screens, are
    // members of TelaCtrlepf): its purchase order, its return and its expense
    plataforma::ui::Rotulo *LBLNR_OCF, *LBLOCF, *LBLRMR_NFRMT, *LBLFCDTHR_CTRLEPF_RETORNO, *LBLNOTA_RETORNO,
        *LBLFCDTHR_CTRLEPF_RETORNO_XML, *LBLFCDTHR_CTRLEPF_RETORNO_ENVIOREC, *LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO,
        *LBLNR_DESPESA;

    // forecasts
    plataforma::ui::Grade* GRIDPREVFOR;
    plataforma::ui::Rotulo *LBLITEM, *LBLITEMSEL, *LBLDATA_INFO, *LBLFORNECEDOR_INFO, *LBLNR_PRTF, *LBLDT_INFO,
        *LBLFORINFORMOU_PREVISAO, *LBLOBS_PRTF, *LBLDT_PRTF, *LBLMEIO_INFO, *LBLcMinfo, *LBLFCDTHR_PREVFOR;
    plataforma::ui::Botao *BTANULARSEL, *BTDETALHAR, *BTANULA_INFO;

    // --- buttons
    plataforma::ui::Botao *BTAJUDA, *BTCancelar, *BtSair;

private:
    // the records the list shows and the forecasts of the record shown, a grid row each
    std::vector<RegistroEncontrado> registrosEncontrados_;
    std::vector<PrevisaoDoRegistro> previsoes_;

    // The record on its pages, its steps stamped only complete, with its purchase order and the
    // receipt of its return.
    void mostrarRegistroDetalhe(const RegistroDetalhe& r);
    void criarControles();
    void criarAbaOrdem(QWidget* pagina);
    void criarAbaCtrlepf(QWidget* pagina);
    void criarAbaEnvio(QWidget* pagina);
    void criarAbaFornecedor(QWidget* pagina);
    void criarAbaRetorno(QWidget* pagina);
    void criarAbaPrevisao(QWidget* pagina);
    void ligarEventos();

    // A read-only box under its caption.
    template <class T>
    T* caixa(QWidget* pai, const char* nome, const char* legenda, int coluna, int linha, int largura = 1500);

    // The search kind chosen with an option: its caption and colour, the number box shown.
    void escolherChave(const char* legenda, long long cor, bool esvaziar, bool focar);
    // Empties every control the record displays write (tabs CTRLEPF to Despesa and the record's
    // status), so that nothing of a record shown before stays.
    void limparRegistro();
    long long numeroOs() const;
};

}  // namespace external_repair
