#pragma once
// The goods-in ticket: the receiving clerk chooses a process, finds a received unit by its
// internal control number, order number or serial, sees its order with its ticket, and under the
// process that may alter the ticket (486) changes the unit's serials, the stated and registered
// defect, the service type and date, the entry observation and, for flagged customers, the
// customer's labels. The action word in LBLPROCESSO is the screen's state: "INICIAR" (start),
// "SEL" (a process awaited, or a unit shown read-only), "INFORMAR" (the search), "ALTERAR"
// (editing), "ENCERRAR" (the save's checks) and "MOSTRAR" (opened from the order inquiry: the
// order shown read-only, no buttons).
//
// The class is divided over files: the frame, states, checks and save (DEREC_FRMFICHA_ENTRADA.cpp),
// the controls (…_controles.cpp), the load of an order, the search and the strip (…_dados.cpp),
// the checklist, the customer's labels and the small handlers (…_campos.cpp).
//
// The goods-in ticket inquiry (KORVANTE_FRMCSTA_FICHAENTRADA) is this screen under another form
// code, with its own layout of tabs and search: it derives from this class and overrides the
// virtual steps below.

#include "service/side/TelaDeProcessos.h"

#include "service/orders/busca_os.h"
#include "service/comum/controles_tela.h"
#include "ficha_entrada.h"

#include <array>
#include <vector>

namespace service {

class DEREC_FRMFICHA_ENTRADA : public TelaDeProcessos {
    Q_OBJECT
public:
    DEREC_FRMFICHA_ENTRADA();

    // --- frame and states
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;  // public
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    virtual void CMBSEL_Click();
    void BTAJUDA_Click();
    void BTCANCELAR_Click();  // public: the save ends with it
    void BtSair_Click();
    void BtSalvar_Click();
    void BtAlterar_Click();

    // --- the order, the search, the strip and the workflow grid
    void MOSTRAR_DADOS() override;
    void MOSTRAR_STATUS();
    void MOSTRAR_FOTO();  // public
    virtual void OPTSERIE_Click();
    virtual void OPTCTRLI_Click();
    void OPTOS_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void AJUSTAR_GRIDFLUXO_TRABALHO();

    // --- the checklist, the customer's labels and the small handlers
    void CARREGAR_CLASSEPRODUTO();
    void CONSISTE_ENTRADA();
    void CONSISTE_ETIQUETAAMARELA();
    void MSKBOD_KeyPress(int& KeyAscii);
    void MSKLCD_KeyPress(int& KeyAscii);
    void TXT52S_KeyPress(int& KeyAscii);
    virtual void TXT52S_LostFocus();
    void BTDEF_Click();
    void BTDEF1_Click();
    void BTMOSTRAR52S_Click();
    void BTAGENDADO_Click();
    void CALEND_DateClick(const QDate& data);
    void CMBDEFEITO_Click();
    void CMBTIPOSERV_Click();

    // --- the writers of the save
    void GRAVAR_OS();
    void GRAVAR_FISCAL_LFRELRETORNO();
    void GRAVAR_OS_FICHAENTRADA();
    void GRAVAR_OS_FICHAENTRADA_IBM();

    // The count of P letters typed into the number field since the last Backspace or clearing.
    int CONTADOR_P = 0;

    // --- state labels and the process frame (FRAOPCAO, CMBSEL, LBLAJUDA … of the base)
    Rotulo *LBLFORMULARIO, *LBLCTRL, *LBLOPSELECIONADA, *LBLCODCLASSPROD, *LBLIBM, *LBLCMZ, *LBLCCSP, *LBLCS,
        *LBLcSetor, *LBLSPROD, *LBLSITOS, *LBLSPS;
    Moldura* FRACONTROLE;
    Opcao *OPTCTRLI, *OPTSERIE, *OPTOS;
    CaixaTexto* TXTNUMERO;
    Rotulo* LBLMOSTRAOS;

    // --- stage strip and workflow grid
    Moldura* FRAMOSTRA;
    std::vector<Rotulo*> LBLMS;  // the eighteen stages, in order
    Rotulo *LBLSTATUSMERIDANO, *LBLSTATUSPARADO;
    Grade* GRIDDADOS;

    // --- the tabs
    Abas* TABGERAL;
    Abas* TABOS;
    static constexpr int ABA_ORDEM = 0, ABA_FICHA = 1, ABA_FOTO = 2;
    static constexpr int ABA_DEFEITO = 0, ABA_PRODUTO = 1, ABA_ETIQUETA = 2, ABA_OBSERVACAO = 3, ABA_INFORMACAO = 4,
                         ABA_AGENDAMENTO = 5;

    // "Ordem Serviço": the unit's data
    Moldura *FRAORDEMSERVICO, *FRAPRODUTOSERV;
    Rotulo *LBLOS, *LBLRMR, *LBLNR_NFE, *LBLDT_NFE, *LBLDIAS, *LBLCODPROD, *LBLcPROD, *LBLNOMEPRODUTO, *LBLPN_CLIENTE,
        *LBLPARTN, *LBLTIPOEQUIPA, *LBLSETOR, *LBLCTRLINTERNO, *LBLSERIE, *LBLSERIAL_CLIENTE, *LBLNOMECCSP,
        *LBLCONTASERVICO, *LBLDM, *LBLSITITEM, *LBLTIPO_RS, *LBLCRS, *LBLCLIENTE, *LBLCOBRA, *LBLDATAENTRADA,
        *LBLHORAENTRADA, *LBLFUNCIONARIO_RCBTO, *LBLSTATUS_PRODUTO, *LBLSTATUSOS, *LBLNRFENTRADA;

    // "Defeito Informado"
    Moldura *FRADEFEITO, *FRADEFEITOMENCIONADO;
    Combo* CMBDEFEITO;
    Rotulo* LBLCODIGODEFEITO;
    Botao *BTDEF1, *BTDEF;
    CaixaTexto* TXTDEFEITOMENCIONADO;
    Opcao *OPTINTERMITENTE, *OPTFIXO;
    // " Ficha do Produto": the serials and the accessory checklist
    Moldura *FRAFICHAENTRADA, *FRAENTRADA;
    CaixaTexto *TXTSERIE, *TXTSERIAL_CLIENTE;
    Rotulo* LBLMENTRADA;
    std::array<Rotulo*, ficha::LINHAS_CHECKLIST> LBLME{};
    std::array<Combo*, ficha::LINHAS_CHECKLIST> CMBE{};
    // " Etiqueta Cliente"
    Moldura *FRAITAUTEC, *FRAPROCOMP, *FRAIBM, *FRABATERY, *FRAIBM52S, *FRACTRLDEVIBM, *FRAETIQUETAIBMIN;
    CaixaTexto *TXTFILIALITAUTEC, *TXTCLIITAUTEC;
    MascaraEdicao *MSKBOD, *MSKLCD;
    CaixaTexto* TXT52S;
    Rotulo* LBLPNIBM;
    Opcao *OPTOK, *OPTAUSENTE, *OPTOUTROFOR, *OPTPNNF52S;
    CaixaTexto *TXTREF, *TXTFIL, *TXTMATRICULAIBM, *TXTDEFEITOIBM;
    Opcao *OPTBOA, *OPTRUIM;
    Marcador *CHKRECEBIDA, *CHKDIVERGENTE, *CHKSOLIDO, *CHKINTERMITENTE;
    Botao* BTMOSTRAR52S;
    Rotulo *LBLCDI_BOA, *LBLCDI_RUIM;
    // "Observação", "Informação", "Agendamento"
    Moldura *FRAOBSERVACAO_ENTRADA, *FRAINFORMACAO, *FRAAGENDAMENTO, *FRADETALHESERV;
    CaixaTexto* TXTOBSERVENTRADA;
    Combo* CMBTIPOSERV;
    Botao* BTAGENDADO;
    MascaraEdicao* MSKDATAENTREGA;
    Calendario* CALEND;
    // "Foto"
    Moldura* FRAFOTO;
    Figura *PCTPRODUTO, *PCTPRODUTOA;

    // --- buttons
    Botao *BTAJUDA, *BtSair, *BtAlterar, *BtSalvar, *BTCANCELAR;

protected:
    // The screen under another name, logical name and form code; its traps' codes begin with
    // `prefixoErro`.
    DEREC_FRMFICHA_ENTRADA(const QString& nome, const char* prefixoErro, const char* formulario, long long cfs);
    // The error trap of one of the ticket's procedures, by the number after the code's prefix.
    void trapFicha(const char* numero, const char* procedimento, const std::function<void()>& corpo);
    // The name the error log knows the procedure by on this screen (the name the trap gives, as the
    // goods-in ticket stores it).
    virtual QString nomeGravado(const char* procedimento) const;

    // What the screens differ in: who may alter the shown ticket, the text the search hands to the
    // gate, the save's checks after the search.
    virtual bool podeAlterar() const;
    virtual QString numeroDigitado() const;
    virtual void consistirGravacao();
    // The save's writers, run in the save's unit of work.
    virtual void gravar();
    // The save's checks both screens share; each answers true when it refused (message shown,
    // G_VER "VER", the field brought forward).
    bool recusarSerieDuplicada();
    bool recusarEtiquetasCliente();

    // The workflow list with every column left-aligned (the serial's column too).
    bool fluxoTodoAEsquerda = false;
    // The record state of the order shown ("" before any order).
    QString situacaoRegistroOs;

    static bool eh(const QString& texto, const char* valor);
    // The search after Enter in the number field.
    void pesquisar();
    // The search's key kind, and the controls of the key kind chosen (ajuda nullptr: the help line
    // stays).
    ModoNumero modoNumero() const;
    void escolherModo(const char* ctrl, const char* ajuda, const char* legenda, long long cor);
    // The customer frames of the loaded unit, read-only or for editing.
    void mostrarQuadrosCliente(bool editar);
    // The unit's frames read-only (SEL, MOSTRAR) or open for editing (ALTERAR).
    void mostrarUnidade(bool editar);
    // What the writers store, as the screen holds it.
    ficha::FichaEntrada fichaDaTela() const;
    ficha::FichaEntradaIbm fichaIbmDaTela() const;
    // A refusal of the save's checks: the message, the flag, the field brought forward and focused.
    void recusar(const QString& texto, QWidget* campo, int abaFicha);

private:
    QString prefixoErro_;
    QString formulario_;
    long long cfs_;
    void criarControles();
    void criarAbaOrdem(QWidget* pagina);
    void criarAbaFicha(QWidget* pagina);
    void criarEtiquetaCliente(QWidget* pagina);
    void criarFaixa();
};

}  // namespace service
