#pragma once
// The process manual (form 145, "AJUDA M.PROCESSO"), opened by the help dialog's "Manual
// Operaçâo". Its process list chooses the mode, by the process code alone: 9991 "IDENTIFICAR"
// (the documentation tree subject → topic → procedure → process → its reports, with the cover
// sheets, lists and catalogues), 9992 "VERMRD18" (the forms registry's update level per module)
// and 9990 "SUPORTE" (folder and ASF labels, and the inert update frame). At "INICIAR" it shows
// the workflow grid's headings. It writes no row.
//
// LBLPRC and LBLPSE are the tree's procedure and process codes; the screen's own identity (form
// 145's procedure and the option chosen) is kept apart, in LBLPRC_FORMULARIO and
// LBLPSE_FORMULARIO, and is what a failure reports.

#include "processo/TelaProcesso.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <array>
#include <functional>
#include <vector>

namespace desk {

struct EscolhaArvore;
struct ItemDoc;

class SIS_FRMAJUDA_MANUAL_PROCESSO : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_FRMAJUDA_MANUAL_PROCESSO();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void LIMPAR_CAMPOS() override {}
    void CONSISTE() {}
    void MOSTRAR_BOTOES();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void MOSTRAR_MERIDANO18();

    // handlers
    void CMBSEL_Click();
    void CMBDOC_AST_Click();
    void CMBDOC_TOPICO_Click();
    void CMBDOC_PROCEDIMENTO_Click();
    void CMBPROCESSOS_Click();
    void CMBRELATORIO_Click();
    void CMBRPS_Click();
    void BTimprAST_Click();
    void BTimprTOP_Click();
    void BTimprPRC_Click();
    void BTimprPSE_Click();
    void BTimprTABAST_Click();
    void BTAFSD_Click();
    void BTimprTABPRC_Click();
    void BTimprTABPSE_Click();
    void BTimprTABTOP_Click() {}
    void BTRELATORIO_Click();
    void BTRPS_Click();
    void BTETIQUETA_Click();
    void BTETQASF_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();

    // printouts
    void RELATORIO_AST();
    void RELATORIO_TOP();
    void RELATORIO_PRC();
    void RELATORIO_PSE();
    void RELATORIO_AST_GERAL();
    void RELATORIO_CURSOS_AFSD();
    void RELATORIO_REL_PSE();
    void RELATORIO_RPS();
    void IMPRIMIR_ETIQUETA_PASTA();
    void IMPRIMIR_ETIQUETA_ASF();

    plataforma::ui::Botao *BTCANCELAR = nullptr, *BTSAIR = nullptr;
    plataforma::ui::Grade* GRIDDADOS = nullptr;
    plataforma::ui::Abas* TABGERAL = nullptr;
    // 0: the tree
    plataforma::ui::Moldura *FRADADOS = nullptr, *FRATOPICO = nullptr, *FRAPROCEDIMENTO = nullptr,
                            *FRAPROCESSOS = nullptr, *FRARELATORIO = nullptr;
    plataforma::ui::Combo *CMBDOC_AST = nullptr, *CMBDOC_TOPICO = nullptr, *CMBDOC_PROCEDIMENTO = nullptr,
                          *CMBPROCESSOS = nullptr, *CMBRELATORIO = nullptr, *CMBRPS = nullptr;
    plataforma::ui::Rotulo *LBLLAST = nullptr, *LBLTOP = nullptr, *LBLcREL = nullptr, *LBLIDprint = nullptr;
    plataforma::ui::Botao *BTimprAST = nullptr, *BTimprTABAST = nullptr, *BTAFSD = nullptr, *BTimprTOP = nullptr,
                          *BTimprTABTOP = nullptr, *BTimprPRC = nullptr, *BTimprTABPRC = nullptr, *BTimprPSE = nullptr,
                          *BTimprTABPSE = nullptr, *BTRELATORIO = nullptr, *BTRPS = nullptr;
    // 1: the forms registry's update level
    plataforma::ui::Abas* TABFORMULARIO = nullptr;
    plataforma::ui::Moldura *FRAFORMULARIO_STATUS = nullptr, *FRAFORMULARIO_STATUS110 = nullptr,
                            *FRAFORMULARIO_STATUS1120 = nullptr;
    std::array<plataforma::ui::Rotulo*, 19> LBLFORN{}, LBLpFORN{}, LBLREV18{}, LBLpREV18{}, LBLREV19{}, LBLpREV19{},
        LBLpMODULO{};  // [1..18]
    plataforma::ui::Rotulo *LBLTOTALFORMULARIO = nullptr, *LBLpTOTALFORN = nullptr, *LBLTOTALREV18 = nullptr,
                           *LBLpTOTALREV18 = nullptr, *LBLTOTALREV20 = nullptr, *LBLpTOTALREV20 = nullptr;
    // 2: labels and the update frame
    plataforma::ui::Moldura *FRAETIQUETA_PASTA = nullptr, *FRAETIQUETA_ASF = nullptr, *FRACADASTRO = nullptr;
    plataforma::ui::CaixaTexto *TXTPASTA = nullptr, *TXTQTDPASTA = nullptr, *TXTASF = nullptr, *TXTNOME_ASF = nullptr,
                               *TXTDETALHEAFS = nullptr;
    plataforma::ui::Opcao *OPTUNICA = nullptr, *OPTQTDE = nullptr;
    plataforma::ui::Botao *BTETIQUETA = nullptr, *BTETQASF = nullptr, *BTMERIDANO18REV18OK = nullptr;
    plataforma::ui::Combo *CMBFORMULARIO = nullptr, *CMBMODULO = nullptr;
    plataforma::ui::Rotulo *LBLCODIGOERRO = nullptr, *LBLMOSTRARCFS = nullptr;
    // state
    plataforma::ui::Rotulo *LBLPRINT = nullptr, *LBLPRC_FORMULARIO = nullptr, *LBLPSE_FORMULARIO = nullptr;

protected:
    // Every handler's trap: a failure is reported under the screen's own identity.
    void trap(const char* codigo, const char* procedimento, const std::function<void()>& corpo);

private:
    void criarControles();
    void criarArvore(QWidget* pagina);
    void criarEstatistica(QWidget* pagina);
    void criarCadastro(QWidget* pagina);
    void ligarEventos();
    // A list of the tree refilled, each entry with its code; an empty list says so.
    void preencher(plataforma::ui::Combo& combo, const std::vector<ItemDoc>& itens, bool avisarVazio = true);
    // The code of the entry chosen in a list of the tree.
    static QString codigoEscolhido(const plataforma::ui::Combo& combo);
    // The printer of a role made current, its name in LBLPRINT.
    void impressoraDoPapel(const char* papel);
    // A print button: the printer of its role, the printout, the success message.
    void imprimir(const char* papel, const std::function<void()>& impresso, const char* sucesso);
    EscolhaArvore escolha() const;
};

}  // namespace desk
