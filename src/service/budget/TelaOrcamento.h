#pragma once
// What the two budget screens of a service order (the technician's budget bench and the
// supervisor's budget) share as screens: the hidden labels of the loaded order, the search block
// with its three kinds of number and the work list, the process-stage strip, the order's page
// and the off-table page, and the load of the order's own data into them. Each screen adds its
// own pages, buttons and steps, and names the error codes of its handlers.

#include "service/orders/busca_os.h"
#include "orcamento_tecnico.h"
#include "service/bench/TelaBancada.h"
#include "service/bench/bancada_fluxo.h"

#include "platform/codigo.h"
#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <functional>
#include <vector>

namespace service {

class TelaOrcamento : public TelaBancada {
    Q_OBJECT
public:
    using TelaBancada::TelaBancada;

    // The steps of the screen's start are the frame's (each screen gives its own).
    // The screen's check by action word; the search runs it with "SEL".
    virtual void CONSISTE() = 0;
    // Back to the start: the screen cleared, at "INICIAR". Every completed step ends with it.
    virtual void BTCANCELAR_Click() = 0;

    // The count of "P" letters typed into the number field since the last Backspace; a search,
    // the search options and the clearing of the field leave it as it is.
    int CONTADOR_P = 0;

    // --- hidden labels of the screen and of the loaded order
    plataforma::ui::Rotulo* LBLOS;
    plataforma::ui::Rotulo* LBLSPS;
    plataforma::ui::Rotulo* LBLSPS_NEW;
    plataforma::ui::Rotulo* LBLpOTec;
    plataforma::ui::Rotulo* LBLNDF;
    plataforma::ui::Rotulo* LBLCODPROD;
    plataforma::ui::Rotulo* LBLcSetor;
    plataforma::ui::Rotulo* LBLDM;
    plataforma::ui::Rotulo* LBLCRS;
    plataforma::ui::Rotulo* LBLCMZ;
    plataforma::ui::Rotulo* LBLNRPEDIDO;
    plataforma::ui::Rotulo* LBLMOEDA;
    plataforma::ui::Rotulo* LBLvPECA;

    // --- search block and work list
    plataforma::ui::Opcao* OPTOS;
    plataforma::ui::Opcao* OPTSERIE;
    plataforma::ui::Opcao* OPTCTRLI;
    plataforma::ui::CaixaTexto* TXTNUMERO;
    plataforma::ui::Rotulo* LBLMOSTRAOS;
    plataforma::ui::Grade* GRIDDADOS;

    // --- stage strip
    plataforma::ui::Moldura* FRAMOSTRA;
    std::vector<plataforma::ui::Rotulo*> LBLMS;  // the eighteen stage cells, in order
    plataforma::ui::Rotulo* LBLSTATUSMERIDANO;
    plataforma::ui::Rotulo* LBLSTATUSPARADO;

    plataforma::ui::Abas* TABGERAL;

    // --- the order's page
    plataforma::ui::Moldura* FRAORDEMSERVICO;
    plataforma::ui::Rotulo* LBLRMR;
    plataforma::ui::Rotulo* LBLNRFENTRADA;
    plataforma::ui::Rotulo* LBLNR_NFE;
    plataforma::ui::Rotulo* LBLDT_NFE;
    plataforma::ui::Rotulo* LBLCTRLINTERNO;
    plataforma::ui::Rotulo* LBLSERIE;
    plataforma::ui::Rotulo* LBLTIPOEQUIPA;
    plataforma::ui::Rotulo* LBLSETOR;
    plataforma::ui::Rotulo* LBLPARTN;
    plataforma::ui::Rotulo* LBLcPROD;
    plataforma::ui::Rotulo* LBLPN_CLIENTE;
    plataforma::ui::Rotulo* LBLNOMEPRODUTO;
    plataforma::ui::Rotulo* LBLCCSP;
    plataforma::ui::Rotulo* LBLNOMECCSP;
    plataforma::ui::Rotulo* LBLCS;
    plataforma::ui::Rotulo* LBLCONTASERVICO;
    plataforma::ui::Rotulo* LBLSITOS;
    plataforma::ui::Rotulo* LBLSTATUSOS;
    plataforma::ui::Rotulo* LBLSPROD;
    plataforma::ui::Rotulo* LBLSTATUS_PRODUTO;
    plataforma::ui::Rotulo* LBLSITITEM;
    plataforma::ui::Rotulo* LBLMOSTRARPNCORRETO;
    plataforma::ui::Rotulo* LBLCLIENTE;
    plataforma::ui::Rotulo* LBLDATAENTRADA;
    plataforma::ui::Rotulo* LBLHORAENTRADA;
    plataforma::ui::Rotulo* LBLFUNCIONARIO_RCBTO;
    plataforma::ui::Rotulo* LBLDIAS;

    // --- the off-table page
    plataforma::ui::Moldura* FRAFORATABELA;
    std::vector<plataforma::ui::Marcador*> OP;  // OP1 … OP5
    plataforma::ui::CaixaTexto* TXTOBS;

    // --- the buttons both benches have (each lays its own bar)
    plataforma::ui::Botao* BTAJUDA;
    plataforma::ui::Botao* BTCANCELAR;
    plataforma::ui::Botao* BtSalvar;

protected:
    // The shared hidden labels, with the screen's own after them.
    void criarOcultosDoOrcamento(std::initializer_list<std::pair<plataforma::ui::Rotulo**, const char*>> proprios);
    void criarBusca();
    void criarFaixa();
    // The stage headings laid so that each caption is whole (see the definition).
    static void acomodarCabecalhos(const std::vector<plataforma::ui::Rotulo*>& cabecalhos);
    // The order's page on a tab page; a value label with its caption above it is made by `valor`,
    // which the screen may use for its own labels on that page.
    void criarAbaOrdem(QWidget* pagina);
    // A caption wider than its value (`larguraLegenda`) runs over the next value's place, which has
    // no caption of its own.
    plataforma::ui::Rotulo* valor(const char* nome, const char* legenda, int esquerda, int topo, int largura,
                                  int larguraLegenda = 0);
    void criarAbaForaTabela(QWidget* pagina);

    bool acaoEh(const char* palavra) const { return emAcao(palavra); }

    // The screen's identity: its form and process codes, the procedure documented for the form
    // and its code.
    void identificar(plataforma::Formulario CFS, plataforma::Processo PSE);
    // Back to the start.
    void voltarAoInicio();
    // The help screen, on the budget's topic.
    void abrirAjuda();
    // The order of LBLOS read and its own data shown (encherOrdem); an order without a live row is
    // told and refused (G_VER "VER"). False when nothing was loaded.
    bool lerOrdem(OsOrcamento& os);

    // A caption, and a framed value label, on a frame of the screen.
    plataforma::ui::Rotulo* titulo(const char* nome, const char* legenda, int esquerda, int topo, int largura,
                                   QWidget* pai);
    plataforma::ui::Rotulo* quadro(const char* nome, int esquerda, int topo, int largura, QWidget* pai);

    // One of the three search kinds chosen: its caption, colour and prompt; the field emptied and,
    // away from the start, focused.
    void escolherBusca(ModoNumero modo);
    // A key of the number field: the filter, and on Enter the search (the screen's check with
    // "SEL", then its start when the gate took the order, else the field emptied and focused);
    // Enter on an empty field names what to type.
    void teclaDoNumero(int& KeyAscii);
    // A click on a row of the work list takes its order; the caption row, or a list without
    // rows, takes nothing.
    void escolherDaLista();
    // The work list's lines (the budget benches lay the list out and load none: its caption row
    // alone).
    std::vector<LinhaFluxoTrabalho> fluxo_;

    // The order's own data from the budget screens' load: every control named takes the order's
    // value or its empty form, the item situation its colour, the off-table marks and note, and
    // the days since the entry (an entry without a date counting as today).
    void encherOrdem(const OsOrcamento& os);
    // The stage strip of the loaded status (nothing when the order has none).
    void mostrarFaixa();

    // Runs a step's writers (told the installation's switch for the customer notes) as a guarded
    // step of the loaded order: its position must still stand at LBLSPS, or the user is told that
    // another workstation moved it and nothing is written; every writer joins one unit of work, so
    // a failure leaves none of the step's rows. Either way the screen is back at its start; answers
    // whether the step was saved.
    bool gravarPasso(const std::function<void(bool notas)>& escritores);

    // The order's number as the labels hold it (0 when it is no whole number).
    static long long numero(const QLabel* rotulo);

private:
    ModoNumero modoBusca() const;
    // The back colour of the item situation's label as the screen was designed.
    long long corSituacaoItem_ = 0;
};

}  // namespace service
