#pragma once
// The failure report screen (form 224, "RCFI"): a user files a report on a module and a
// documented process of the system, looks one up by its number or searches for reports, and
// prints a blank paper form; support users (access level 5) answer the open reports with a
// technical position, solution and justification and conclude them. The action word in
// LBLPROCESSO is the screen's state: "INICIAR", "SOLICITAR", "INFORMAR", "POSICIONAR", "SEL",
// "SEL_POSICAO", and during a step "CONCLUIR" or "PESQUISAR".

#include "arvore_documentacao.h"
#include "rcfi.h"

#include "processo/TelaProcesso.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/valor.h"

namespace desk {

class SIS_FRMRCFI : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_FRMRCFI();

    // the frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void ATUALIZAR_STATUS_MERIDANO();
    void GRAVAR_RCFI();
    void RELATORIO_RCFI_OFF();

    // the buttons and the process list
    void CMBSEL_Click();
    void BTSOLICITAR_Click();
    void BTCSTA_Click();
    void BTPOSICAO_Click();
    void BTCONFIRMAR_Click();
    void BtConcluir_Click();
    void BTRCFIOFF_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void TXTTITULO_RCFI_KeyPress(int& KeyAscii);
    void TXTNUMERO_KeyPress(int& KeyAscii);

    // the documentation and answer pickers
    void CMBTIPO_RCFI_Click();
    void CMBMODULO_Click();
    void CMBDOC_AST_Click();
    void CMBDOC_TOPICO_Click();
    void CMBDOC_PROCEDIMENTO_Click();
    void CMBPROCESSOS_Click();
    void CMBPOSICAO_TEC_Click();
    void CMBSOLUCAO_TECNICA_Click();
    void CMBJUSTIFICATIVA_RCFI_Click();

    // the search filters
    void CMBTIPORAZAO_Click();
    void CMBTIPORAZAO_KeyPress(int& KeyAscii);
    void LBLTIPORS_Click();
    Q_INVOKABLE void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void CMBFILTRO_Click();
    void CMBFILTRO_KeyPress(int& KeyAscii);
    void CMBDATA_Click();
    void CMBDATA_KeyPress(int& KeyAscii);
    void LBLMFILTRAR_Click();
    void LBLMSEL_Click();
    void LBLMDATA_Click();
    void LBLINICIO_Click();
    void LBLFIM_Click();
    void MSKDATA_KeyPress(int& KeyAscii);
    void MSKDATA_LostFocus();
    void MSKDATAINICIO_KeyPress(int& KeyAscii);
    void MSKDATAINICIO_LostFocus();
    void MSKDATAFIM_KeyPress(int& KeyAscii);
    void MSKDATAFIM_LostFocus();
    void CONSISTE_TEMPO();
    void CMBSTATUS_Click();
    void LBLMSPS_Click();

    // the list
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDFLUXO_TRABALHO();
    Q_INVOKABLE void ATUALIZAR_PESQUISA();
    void BTPESQUISAR_Click();
    void GRIDDADOS_Click();
    void OPTCES_Click();
    void OPTTODOS_Click();
    void OPTUSUARIO_Click();

    // process frame and status strip
    plataforma::ui::Combo* CMBOPCAO = nullptr;
    plataforma::ui::Rotulo *LBLSHNA = nullptr, *LBLFORMULARIO = nullptr;
    plataforma::ui::Moldura* FRAMOSTRA = nullptr;
    plataforma::ui::Rotulo *LBLSPS = nullptr, *LBLSTATUSMERIDANO = nullptr, *LBLSPS_NEW = nullptr;
    plataforma::ui::Abas* TABGERAL = nullptr;

    // 0: the report's place in the documentation
    plataforma::ui::Moldura *FRARCFI = nullptr, *FRAPESQUISA_RCFI = nullptr, *FRAASSUNTO = nullptr,
                            *FRATOPICO = nullptr, *FRAPROCEDIMENTO = nullptr, *FRAPROCESSOS = nullptr;
    plataforma::ui::Combo *CMBTIPO_RCFI = nullptr, *CMBMODULO = nullptr, *CMBDOC_AST = nullptr,
                          *CMBDOC_TOPICO = nullptr, *CMBDOC_PROCEDIMENTO = nullptr, *CMBPROCESSOS = nullptr;
    plataforma::ui::Rotulo *LBLIDtRCFI = nullptr, *LBLcMS_RCFI = nullptr, *LBLAST = nullptr, *LBLTOP = nullptr,
                           *LBLTPPAST = nullptr, *LBLPSE_RCFI = nullptr;
    // 1: the request
    plataforma::ui::Moldura* FRASOLICITA = nullptr;
    plataforma::ui::CaixaTexto* TXTTITULO_RCFI = nullptr;
    plataforma::ui::CaixaTextoMultilinha* TXTDETALHE_RCFI = nullptr;
    plataforma::ui::Opcao *OPTPRI_SUPERALTA = nullptr, *OPTPRI_MEDIA = nullptr, *OPTPRI_ALTA = nullptr,
                          *OPTPRI_BAIXA = nullptr;
    plataforma::ui::Rotulo *LBLRCFI = nullptr, *LBLFC_DT_HR_EM_RCFI = nullptr;
    plataforma::ui::Marcador* CHKCORREIO_SUPERVISOR = nullptr;
    // 2: the answer
    plataforma::ui::Moldura* FRASOLUCAO = nullptr;
    plataforma::ui::Combo *CMBPOSICAO_TEC = nullptr, *CMBSOLUCAO_TECNICA = nullptr, *CMBJUSTIFICATIVA_RCFI = nullptr;
    plataforma::ui::Rotulo *LBLpTecSis = nullptr, *LBLsTecSis = nullptr, *LBLjRCFI = nullptr;
    plataforma::ui::MascaraEdicao* MSKDT_FIM = nullptr;
    plataforma::ui::CaixaTextoMultilinha* TXTSOLUCAO = nullptr;
    plataforma::ui::Marcador* CHKCORREIO_USUARIO = nullptr;
    // 3 to 5: pages no state shows
    plataforma::ui::Moldura *FRAPOSICAO_USUARIO = nullptr, *FRAPOSICAO_USUARIO_SELECIONADA = nullptr,
                            *FRAPOSICAO_DESENVOLVEDOR = nullptr, *FRAESTATISTICA = nullptr;
    plataforma::ui::CaixaTextoMultilinha* TXTDESENVOLVEDOR = nullptr;
    // 6: the search
    plataforma::ui::Moldura *FRAPESQUISA = nullptr, *FRANUMERO = nullptr, *FRARAZAOSOCIAL = nullptr,
                            *FRAMOSTRARRS = nullptr, *FRADATAS = nullptr;
    plataforma::ui::CaixaTexto* TXTNUMERO = nullptr;
    plataforma::ui::Rotulo *LBLTIPORS = nullptr, *LBLRAZAOSOCIAL = nullptr, *LBLIDtRS = nullptr, *LBLCRS = nullptr,
                           *LBLIDcRS = nullptr, *LBLMATRIZ = nullptr, *LBLTIPOCST_RS = nullptr;
    plataforma::ui::Combo *CMBTIPORAZAO = nullptr, *CMBRAZAOSOCIAL = nullptr, *CMBFILTRO = nullptr, *CMBDATA = nullptr,
                          *CMBSTATUS = nullptr;
    plataforma::ui::Rotulo *LBLMFILTRAR = nullptr, *LBLMSEL = nullptr, *LBLMDATA = nullptr, *LBLINICIO = nullptr,
                           *LBLFIM = nullptr, *LBLMSPS = nullptr;
    plataforma::ui::MascaraEdicao *MSKDATA = nullptr, *MSKDATAINICIO = nullptr, *MSKDATAFIM = nullptr;
    // 7: the list
    plataforma::ui::Moldura *FRARESULTADO = nullptr, *FRARESULTADO_SELECIONADO = nullptr;
    plataforma::ui::Opcao *OPTTODOS = nullptr, *OPTUSUARIO = nullptr, *OPTCES = nullptr, *OPTUSUARIO_CORRIGIR = nullptr,
                          *OPTUSUARIO_IMPLEMENTAR = nullptr, *Option3 = nullptr, *OPTUSUARIO_TODOS = nullptr;
    plataforma::ui::Grade* GRIDDADOS = nullptr;
    // 8: the start page
    plataforma::ui::Moldura* FRADADOS = nullptr;

    plataforma::ui::Botao *BTSOLICITAR = nullptr, *BTCSTA = nullptr, *BTPOSICAO = nullptr, *BTRCFIOFF = nullptr,
                          *BTPESQUISAR = nullptr, *BTCONFIRMAR = nullptr, *BtConcluir = nullptr, *BtCancelar = nullptr,
                          *BtSair = nullptr, *BTAJUDA = nullptr;

private:
    void criarControles();
    void criarAbas();
    void ligarEventos();
    // The process of that code chosen in CMBSEL, as its button does.
    void escolherPse(long long pse);
    // The period check's message: the information box of its title, the focus on the field.
    // A date field's check on leaving it.
    bool dataCorreta(const plataforma::ui::MascaraEdicao* campo);

    // The status the report stood at when the screen loaded it: the conclusion writes only
    // while it still stands there.
    plataforma::Valor spsCarregado_;
    // The status the search filter holds (LBLSPS is also the status strip of a report shown).
    QString spsFiltro_;
    // The reports the list shows, in its order.
    std::vector<LinhaRcfi> relatorios_;

private:
    // The documentation pickers of this screen.
    ArvoreDocumentacao arvore() const;
};

}  // namespace desk
