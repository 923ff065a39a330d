#pragma once
// The correction register (form 479, "SUPERVISOR GERAL"), opened from the help dialog: browses
// the error log the error report fills, shows one error with its occurrences, opens a correction
// request (a DSIC protocol: CES, RCFI or PDS) with its priority, calls a request up by its number
// to give it a position or close it with its error, opens a request for a documented process
// with its development status, and prints the request document and the list of errors.
//
// The state is the action word in LBLPROCESSO with the process in LBLPSE: "INICIAR", "INFORMAR"
// (a request number is asked for), "PESQUISAR" (the error log is searched), "PDS" (a documented
// process is picked), "SEL" (a request is shown), "SEL_ERRO" (an error is shown), and during a
// save "GERAR", "GERAR PDS" or "CONCLUIR". Processes: 5450 and 5451 browse the log, 5454 opens a
// request from an error, 5457 opens a PDS request, 5452, 5453, 5455 and 5456 (and any other)
// call a request up by its number (5456 to reprint it).

#include "arvore_documentacao.h"

#include "dsic.h"
#include "impressos_dsic.h"

#include "processo/TelaProcesso.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <vector>

namespace desk {

class SIS_FRMDSIC : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_FRMDSIC();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

    void MOSTRAR_BOTOES();
    void CONSISTE();
    void MOSTRAR_DADOS_ERRO();
    void CARREGAR_FORMULARIO();
    void ATUALIZAR_PESQUISA();
    void AJUSTAR_GRIDERRO();
    void CARREGAR_GRIDERRO();
    void AJUSTAR_GRIDERRO_DETALHADO();
    void CARREGAR_GRIDERRO_DETALHADO();
    void AJUSTAR_GRIDDETALHE_ERRO();
    void CARREGAR_GRIDDETALHE_ERRO();
    void GRAVAR_MERIDANO_DSIC();
    void GRAVAR_MERIDANO_ERRO();
    void GRAVAR_MERIDANO_DSIC_PDS_ARQPOSICAO();
    void GRAVAR_MERIDANO_DOC_PSE_PROCESSO();
    void IMPRIMIR_DOCUMENTO_DSIC();
    void IDENTIFICAR_RELATORIO();
    void RELATORIO_CONSULTA_ERROS();

    // handlers
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void CMBMODULOMERIDANO_Click();
    void CMBFORMULARIO_Click();
    void CMBUSUARIO_Click();
    void LBLMMODMERIDANO_Click();
    void LBLMFORMULARIOMERID_Click();
    void LBLMUSSUARIO_Click();
    void CMBDOC_AST_Click();
    void CMBDOC_TOPICO_Click();
    void CMBDOC_PROCEDIMENTO_Click();
    void CMBPROCESSOS_Click();
    void CMBPOSICAO_PDS_Click();
    void GRIDERRO_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void TXTCODIGOERRO_KeyPress(int& KeyAscii);
    void TXTDETALHE_DSIC_Change();
    void CHKFIN_Click();
    void BTPESQUISAR_Click();
    void BTAPAGADOR_Click();
    void BTIMPRIMIR_Click();
    void BTESTCAD_Click();
    void BtSalvar_Click();
    void BtConcluir_Click();
    void BTPDS_Click();
    void BTGERARDSIC_Click();
    void BTREIMPRIMIR_Click();
    void BTAJUDA_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();

    // outside the pages
    plataforma::ui::Combo* CMBOPCAO = nullptr;
    plataforma::ui::Moldura* FRACONTROLE = nullptr;
    plataforma::ui::CaixaTexto* TXTNUMERO = nullptr;
    plataforma::ui::Botao *BTAJUDA = nullptr, *BTSAIR = nullptr, *BTCANCELAR = nullptr, *BTPESQUISAR = nullptr,
                          *BTIMPRIMIR = nullptr, *BtSalvar = nullptr, *BTREIMPRIMIR = nullptr, *BtConcluir = nullptr,
                          *BTPDS = nullptr, *BTGERARDSIC = nullptr;
    plataforma::ui::Abas* TABGERAL = nullptr;
    // 0: the search filters
    plataforma::ui::Moldura* FRAPESQUISA = nullptr;
    plataforma::ui::Combo *CMBMODULOMERIDANO = nullptr, *CMBFORMULARIO = nullptr, *CMBORDENAR = nullptr,
                          *CMBUSUARIO = nullptr, *CMBCOMPUTADOR = nullptr;
    plataforma::ui::Rotulo *LBLMMODMERIDANO = nullptr, *LBLMFORMULARIOMERID = nullptr, *LBLMUSSUARIO = nullptr,
                           *LBLOPERACAO = nullptr;
    plataforma::ui::CaixaTexto* TXTCODIGOERRO = nullptr;
    plataforma::ui::MascaraEdicao* MSKDATAEMISSAO = nullptr;
    plataforma::ui::Botao* BTAPAGADOR = nullptr;
    // 1: the documentation pickers
    plataforma::ui::Moldura *FRADADOS_GERAIS = nullptr, *FRATOPICO = nullptr, *FRAPROCEDIMENTO = nullptr,
                            *FRAPROCESSOS = nullptr;
    plataforma::ui::Combo *CMBDOC_AST = nullptr, *CMBDOC_TOPICO = nullptr, *CMBDOC_PROCEDIMENTO = nullptr,
                          *CMBPROCESSOS = nullptr;
    plataforma::ui::Rotulo *LBLAST = nullptr, *LBLTOP = nullptr, *LBLPRC_CSTA = nullptr, *LBLPSE_CSTA = nullptr;
    plataforma::ui::Marcador* CHECKDSIC = nullptr;
    // 2: the error grid
    plataforma::ui::Moldura* FRAERROS = nullptr;
    plataforma::ui::Grade* GRIDERRO = nullptr;
    plataforma::ui::Rotulo *LBLMENSAGEM = nullptr, *LBLITENSELECIONADOS = nullptr;
    // 3: the request
    plataforma::ui::Moldura *FRAPRC_DSIC = nullptr, *FRAPRIORIDADE = nullptr, *FRAPDS = nullptr;
    plataforma::ui::Rotulo *LBLNR_DSIC = nullptr, *LBLFCEMDTHR_DSIC = nullptr, *LBLIDPSE = nullptr;
    plataforma::ui::CaixaTexto* TXTTITULO = nullptr;
    plataforma::ui::CaixaTextoMultilinha* TXTDETALHE_DSIC = nullptr;
    plataforma::ui::Opcao *OPTPRI_BAIXA = nullptr, *OPTPRI_MEDIA = nullptr, *OPTPRI_ALTA = nullptr,
                          *OPTPRI_SUPERALTA = nullptr;
    plataforma::ui::Marcador* CHKFIN = nullptr;
    plataforma::ui::Combo* CMBPOSICAO_PDS = nullptr;
    // 4: the error
    plataforma::ui::Moldura* FRACES = nullptr;
    plataforma::ui::Rotulo *LBLNR_ERRO = nullptr, *LBLCOD_ERRO = nullptr, *LBLERRO = nullptr, *LBLQTDE = nullptr,
                           *LBLSTATUS_ERRO = nullptr, *LBLFCEMISSAO = nullptr;
    plataforma::ui::Grade* GRIDDETALHE_ERRO = nullptr;
    plataforma::ui::Botao* BTESTCAD = nullptr;
    // 5: the internal failure report (layout only)
    plataforma::ui::Moldura* FRARCFI = nullptr;
    plataforma::ui::CaixaTexto* TXTASSUNTO = nullptr;
    plataforma::ui::CaixaTextoMultilinha* TXTDETALHE_ASSUNTO = nullptr;
    plataforma::ui::Rotulo* LBLRCFI = nullptr;
    // 6: the position
    plataforma::ui::Moldura* FRAPOSICAO = nullptr;
    plataforma::ui::Combo* CMBPOSICAO_DSIC = nullptr;
    plataforma::ui::CaixaTexto* TXTPOSICAO_DSIC = nullptr;
    // 7: the result list (layout only)
    plataforma::ui::Moldura* FRARESULTADO = nullptr;
    plataforma::ui::Grade* GRIDDADOS = nullptr;
    // 8: the information page with the status legend
    plataforma::ui::Moldura* FRADADOS = nullptr;

    // state
    plataforma::ui::Rotulo *LBLIDtDSIC = nullptr, *LBLCODCMS = nullptr, *LBLCODCFS = nullptr, *LBLCODUSUARIO = nullptr,
                           *LBLCUS = nullptr, *LBLHREMISSAO = nullptr;
    // the statuses the error and the request stood at when they were shown, which their guarded
    // steps require
    plataforma::ui::Rotulo *LBLSPS_ERRO = nullptr, *LBLSPS_DSIC = nullptr;

    // The report identity of the filters in force when the error list was printed last.
    QString SELECAO_RELATORIO;

private:
    void criarControles();
    void criarAbas();
    void ligarEventos();
    // Ties a list to the hidden code of its choice: whenever the list's entries change (emptied,
    // refilled) the code is emptied and so are the lists that hang on its choice, each with its own
    // code, so no search or save uses a choice no longer on show.
    void ligarCodigo(plataforma::ui::Combo* lista, plataforma::ui::Rotulo* codigo,
                     std::initializer_list<plataforma::ui::Combo*> abaixo = {});
    // A check's failure: its message, G_VER "VER".
    void recusar(const char* texto);
    // The priority of the options (tested in the design's order); empty when none is chosen.
    QString prioridadeEscolhida() const;
    void escolherPrioridade(const QString& prioridade);
    // The filters of the search page.
    FiltroErros filtroDaTela() const;
    // Lays a grid out with the 13 columns of the summary or of the occurrences.
    void ajustarGrade(plataforma::ui::Grade& g, bool ocorrencias);
    void preencherGrade(plataforma::ui::Grade& g, const std::vector<LinhaErro>& linhas);
    // The save sequences: every check first, then one unit of work; false when a guarded step
    // found the error or the request moved (the user was told, nothing was stored).
    bool gravarNova(bool comPosicao);
    bool gravarPosicao();
    bool gravarPds();
    void gravarConclusao();
    // What the document prints, from the screen.
    DocumentoDsic documento() const;
    // The errors GRIDERRO lists (the summary or the occurrence view), in its order.
    std::vector<LinhaErro> erros_;

private:
    // The documentation pickers of this screen.
    ArvoreDocumentacao arvore() const;
};

}  // namespace desk
