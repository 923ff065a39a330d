#pragma once
// What the technical report screen and the service-order position screen share: the process
// frame, the number entry with its three key options, the candidate grid, the stage strip, the
// order, information and report tabs, and the buttons; the key options' and the number box's
// rules, the entry check (a live report required), the display of an order with its report and
// the printed no-repair report. Each screen gives its error codes, its own record display and
// key handler, the pages each process shows and what its grid click does.

#include "service/side/TelaDeProcessos.h"

#include "service/orders/busca_os.h"
#include "service/orders/posicao_os.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <optional>
#include <vector>

namespace service {

class TelaLaudoOs : public TelaDeProcessos {
    Q_OBJECT
public:
    // A procedure of the screen: its error code and the name its trap stores.
    struct Procedimento {
        const char* nome;    // the procedure
        const char* codigo;  // its error code ("" stores none)
        const char* salvo;   // the name stored (nullptr: the procedure's own)
    };

    // The screen by its name, window title, logical name (G_FORM_ATUAL) and form code, with the
    // error codes of its procedures.
    TelaLaudoOs(const QString& nomeTela, const QString& titulo, const QString& nomeLogico, long long cfs,
                std::vector<Procedimento> procedimentos);

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void IDENTIFICAR_FORMULARIO() override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_STATUS();
    void AJUSTAR_GRIDOS();
    void CONSISTE();

    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void OPTOS_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    virtual void TXTNUMERO_KeyPress(int& KeyAscii) = 0;
    void TXTNUMERO_LostFocus();
    virtual void GRIDDADOS_Click() = 0;
    void BtImp_Click();
    void BTCANCELAR_Click();
    void BTCONFIRMAR_Click();
    void BTSAIR_Click();
    void BTAJUDA_Click();

    static constexpr int ABA_ORDEM = 0, ABA_INFORMACAO = 1, ABA_LAUDO = 2;

    Rotulo* LBLFORMULARIO;
    Moldura* FRACONTROLE;
    plataforma::ui::CaixaTexto* TXTNUMERO;
    plataforma::ui::Opcao *OPTOS, *OPTSERIE, *OPTCTRLI;
    Rotulo* LBLMOSTRAOS;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Abas* TABGERAL;
    Moldura *FRAORDEMSERVICO, *FRAPRODUTOSERV, *FRAINFORMACAO, *FRALAUDO, *FRAMOSTRA;

    // the order (tab "Ordem de Serviço"; the product labels in FRAPRODUTOSERV)
    Rotulo *LBLOS, *LBLRMR, *LBLNR_NFE, *LBLDT_NFE, *LBLCODPROD, *LBLcPROD, *LBLPARTN, *LBLTIPOEQUIPA, *LBLNOMEPRODUTO,
        *LBLPN_CLIENTE, *LBLcSetor, *LBLSETOR, *LBLCTRLINTERNO, *LBLSERIE, *LBLSERIAL_CLIENTE, *LBLCLIENTE, *LBLCRS,
        *LBLCMZ, *LBLCOBRA, *LBLTIPO_RS, *LBLIBM, *LBLDATAENTRADA, *LBLHORAENTRADA, *LBLDIAS, *LBLDM, *LBLSITITEM;
    // the information (tab "INFORMACAO")
    Rotulo *LBLCCSP, *LBLNOMECCSP, *LBLCS, *LBLCONTASERVICO, *LBLFUNCIONARIO_RCBTO, *LBLCODTEC, *LBLSPROD,
        *LBLSTATUS_PRODUTO, *LBLSITOS, *LBLSTATUSOS, *LBLNRFENTRADA, *LBLNDF, *LBLOSSC;
    // the report (tab "LAUDO TÉCNICO")
    Rotulo *LBLTECNICO, *LBLDATALAUDO;
    plataforma::ui::Combo* CMBSEMCONSERTO;
    plataforma::ui::CaixaTexto* TXTLAUDO;
    plataforma::ui::Marcador *CHK1, *CHK2, *CHK3, *CHK4;
    // the stage strip and the choices shown above the tabs
    std::vector<Rotulo*> LBLMS;
    Rotulo *LBLSPS, *LBLSTATUSMERIDANO, *LBLSTATUSPARADO, *LBLOPSELECIONADA, *LBLOPCAO;
    // the restriction code of the order's newest live restriction (the printout's title)
    Rotulo* LBLRSTR;

    Botao *BTAJUDA, *BTSAIR, *BTCANCELAR, *BTCONFIRMAR, *BtImp;

    // The count of "P" keys typed into the number box since it was last reset.
    int CONTADOR_P = 0;

protected:
    // The trap of one of the screen's procedures, with the code and name of its table.
    void rodar(const char* procedimento, const std::function<void()>& corpo);

    // The tabs a process shows in "SEL" and the one in front (-1: none in front).
    struct Paginas {
        std::vector<int> visiveis;
        int atual = -1;
        bool mostrarOpcao = false;  // the report kind beside the strip
    };
    virtual Paginas paginasDoProcesso(const QString& pse) const = 0;
    // Whether the print button shows in "SEL" for the process.
    virtual bool imprimeNoProcesso(const QString& pse) const = 0;
    // Whether the printout carries the "Serial Cliente" line.
    virtual bool imprimeSerialCliente() const = 0;

    // The key rule of the number box and, on Enter, the search: an empty box gets the message of
    // the key kind; a number is checked and the order shown when the check passes.
    void filtrarNumero(int& KeyAscii);
    // The order in LBLOS with its report, the strip and the days counted from `dias`' start: every
    // control written, the item situation's colour and the strip first put back. False when the
    // order is not found (message shown, G_VER "VER", nothing changed).
    bool mostrarOs(std::optional<long long> (*dias)(const QString& sps, const QString& entrada, const QString& nfe));
    // The tabs and the strip of an order opened from the grid, the candidate grid hidden.
    void abrirUnidade(std::initializer_list<int> paginas, int atual);
    // The units the candidate grid shows (its layout empties them).
    std::vector<LinhaCandidato> candidatos_;

private:
    void criarAbas();
    void criarFaixa();
    Rotulo* campo(const char* nome, const char* legenda, QWidget* pai, int esquerda, int topo, int largura);
    // Fields with their captions above them standing on one line at `topo` inside `pai` (a row's
    // text is its field's caption), made in the order given.
    void campos(QWidget* pai, int topo, std::initializer_list<RotuloLinha> linha);
    void escolherChave(ModoNumero modo);
    QString nomeLogico_;
    long long cfs_;
    std::vector<Procedimento> procedimentos_;
    long long corItem_ = 0;     // the item situation label's own colour
    long long corEstagio_ = 0;  // the stage cells' own colour
};

}  // namespace service
