#pragma once
// The process documentation browser (form 135, "AJUDA M.PROCESSO"), opened by the help dialog's
// "Consulta Rapida". Its process list chooses the mode, held as the process code in LBLPSE:
// "9994" the processes (the tree of subject, topic, procedure and process, module, form and
// status filters, the count of the processes by documentation status, the list of the matching
// processes, its printed lists, the choice sheet of the tree and the spreadsheet export) and
// "9976" the forms registry (module and form filters, its list, printout and export). The
// action word in LBLPROCESSO is "INICIAR" or "INFORMAR". It writes no row.

#include "processo/TelaProcesso.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <array>
#include <vector>

namespace desk {

struct EstatisticaProcessos;
struct SelecaoDocumentacao;

class SIS_FRMAJUDA_CSTA_PSEPRC : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_FRMAJUDA_CSTA_PSEPRC();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void CONSISTE_TEMPO();
    void CARREGAR_FORMULARIO();
    Q_INVOKABLE void CARREGAR_GRIDPROCESSO();
    Q_INVOKABLE void AJUSTAR_GRIDPROCESSO();
    void CARREGAR_GRIDFORMULARIO();
    Q_INVOKABLE void AJUSTAR_GRIDFORMULARIO();
    void MOSTRAR_ESTATISTICA_PSE();
    void IDENTIFICAR_RELATORIO();
    void IMPRESSAO();
    void RELATORIO_PSE();

    // handlers
    void CMBSEL_Click();
    void CMBDOC_AST_Click();
    void CMBDOC_TOPICO_Click();
    void CMBDOC_PROCEDIMENTO_Click();
    void CMBPROCESSOS_Click();
    void CMBMODULOMERIDANO_Click();
    void CMBMODULO_CFS_Click();
    void CMBFORMULARIO_Click();
    void CMBFORMULARIO_CFS_Click();
    void CMBSTATUS_PROCESSO_Click();
    void BTAPAGAR_AST_Click();
    void BTAPAGADOR_Click();
    void BTAPAGAR_CFS_Click();
    void BTAPAGASTUSPSE_Click();
    void BTPESQUISAR_Click();
    void BtImp_Click();
    void BTEXCEL_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    // A mouse button released over a tab of TABGERAL (1 left, 2 right).
    void TABGERAL_MouseUp(int Button, int aba);

    plataforma::ui::Abas* TABGERAL = nullptr;
    // 0: the tree and the report options
    plataforma::ui::Moldura *FRADADOS_GERAIS = nullptr, *FRATOPICO = nullptr, *FRAPROCEDIMENTO = nullptr,
                            *FRAPROCESSOS = nullptr, *FRARELATORIO = nullptr, *FRAAGRUPAR = nullptr;
    plataforma::ui::Combo *CMBDOC_AST = nullptr, *CMBDOC_TOPICO = nullptr, *CMBDOC_PROCEDIMENTO = nullptr,
                          *CMBPROCESSOS = nullptr, *CMBRELATORIO = nullptr, *CMBORDENAR = nullptr,
                          *CMBAGRUPAR = nullptr, *CMBGRID = nullptr;
    plataforma::ui::Rotulo *LBLLAST = nullptr, *LBLTOP = nullptr, *LBLPSE_CSTA = nullptr;
    plataforma::ui::Botao* BTAPAGAR_AST = nullptr;
    plataforma::ui::Opcao *OPTANALITICO = nullptr, *OPTSINTETICO = nullptr;
    // 1: module, form and status filters, and the count by status
    plataforma::ui::Moldura *FRAFILTRAR_DETALHES = nullptr, *FRASTATUS_PSE = nullptr;
    plataforma::ui::Combo *CMBMODULOMERIDANO = nullptr, *CMBFORMULARIO = nullptr, *CMBSTATUS_PROCESSO = nullptr;
    plataforma::ui::Rotulo *LBLCODCMS = nullptr, *LBLCODCFS = nullptr, *LBLMFORMULARIOMERID = nullptr,
                           *LBLSTATUS_PSE = nullptr;
    plataforma::ui::Botao *BTAPAGADOR = nullptr, *BTAPAGASTUSPSE = nullptr;
    plataforma::ui::Rotulo *LBLTOTAL_PSE = nullptr, *LBLpTOTALFORN = nullptr, *LBLTOTAL_SS = nullptr,
                           *LBLPER_SS = nullptr;
    std::array<plataforma::ui::Rotulo*, 12> LBLTOTAL{};  // LBLTOTAL_1 … LBLTOTAL_11 ([0] unused)
    std::array<plataforma::ui::Rotulo*, 12> LBLPER{};    // LBLPER_1 … LBLPER_11
    // 2: the forms registry's filters
    plataforma::ui::Moldura* FRAFORMULARIO = nullptr;
    plataforma::ui::Combo *CMBMODULO_CFS = nullptr, *CMBFORMULARIO_CFS = nullptr;
    plataforma::ui::Botao* BTAPAGAR_CFS = nullptr;
    // 7: the result
    plataforma::ui::Moldura* FRARESULTADO = nullptr;
    plataforma::ui::Grade* GRIDDADOS = nullptr;
    plataforma::ui::Rotulo* LBLITENSELECIONADOS = nullptr;
    // 8: the information
    plataforma::ui::Moldura* FRADADOS = nullptr;
    // buttons
    plataforma::ui::Botao *BTPESQUISAR = nullptr, *BtImp = nullptr, *BTEXCEL = nullptr, *BTCANCELAR = nullptr,
                          *BTSAIR = nullptr;
    // the choice sheet's pop-up menu on the "Processos" tab
    plataforma::ui::ItemMenu *MNU_SELECAO = nullptr, *MNU_IMPRIMIR_SELECAO = nullptr;

    // The grouping code of the last print.
    QString G_ORDEM_RELATORIO;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criarControles();
    void criarAbas();
    void criarEstatistica();
    void ligarEventos();
    void escreverEstatistica(const EstatisticaProcessos& e);
    // The result tab with the rows found and the count; or, when nothing was found, the warning
    // and the result area hidden.
    void mostrarResultado(long long linhas);
    // The rows into the result grid and the result page shown; none: the notice, the grid laid
    // again by `ajustar` and the result page hidden (false).
    bool mostrarLinhas(const std::vector<QStringList>& linhas, void (SIS_FRMAJUDA_CSTA_PSEPRC::*ajustar)());
    void semResultado();
    SelecaoDocumentacao selecao() const;
};

}  // namespace desk
