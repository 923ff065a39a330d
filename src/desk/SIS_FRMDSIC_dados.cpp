// What the request desk shows: the request, the error and its occurrences, and the error grids.

#include "SIS_FRMDSIC.h"
#include "SIS_FRMDSIC_comum.h"

#include "codigos.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "processo/linhas.h"
#include "services/grades.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/datas.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/telas.h"

#include <QAbstractItemModel>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmdsic;

namespace {

// A code label and its combo from a value read with its name: a Null code empties the label (and
// the combo where `comboNoNulo`); a code with a Null name empties the combo's text.
void codigoENome(Rotulo* rotulo, Combo* combo, const Valor& codigo, const Valor& nome, bool comboNoNulo)
{
    // With a Null code the name is not looked at, so a combo kept by the caller's choice still
    // shows its earlier text. Code 12 with a Null name puts "12" in the label and empties the
    // combo. A null combo pointer is allowed, and then the label alone is written.
    if (codigo.ehNulo()) {
        rotulo->clear();
        if (comboNoNulo && combo) combo->setTextValue(QString());
        return;
    }
    rotulo->setText(codigo.texto());
    if (combo) combo->setTextValue(nome.ehNulo() ? QString() : nome.texto());
}

// A Null date writes the mask's own empty text and not an empty string, because
// CARREGAR_GRIDERRO_DETALHADO compares the box with textoVazio() to know that no date was given. 5
// March 2024 is written as 05/03/2024.
void dataNaCaixa(MascaraEdicao* m, const Valor& v)
{
    m->setTextValue(v.ehNulo() ? m->textoVazio() : v.data().toString(QStringLiteral("dd/MM/yyyy")));
}

// A value that does not read as a time is shown as its stored text, so an odd hour is still
// visible. Both callers test for Null before coming here.
QString horaDe(const Valor& v)
{
    const QTime t = v.hora();
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : v.texto();
}

// The error grids' columns: heading, width in twips and alignment.
using services::grade::CENTRO;
using services::grade::ESQUERDA;
// Each of the two column tables has 13 entries, the number ajustarGrade gives to setCols. A column
// added to one table needs that number and the other table changed with it.
const services::grade::Coluna COLUNAS_RESUMO[] = {
    {"NR ERRO", 1000, CENTRO},        {"CODIGO", 1000, ESQUERDA},     {"ERRO", 5000, ESQUERDA},
    {"EMISSAO", 1100, CENTRO},        {"HORA", 900, CENTRO},          {"QTDE", 1000, ESQUERDA},
    {"MODULO", 2500, ESQUERDA},       {"FORMULARIO", 2500, ESQUERDA}, {"PROCESSO", 5000, ESQUERDA},
    {"PROCEDIMENTO", 5000, ESQUERDA}, {"TOPICO", 5000, ESQUERDA},     {"AST", 5000, ESQUERDA},
    {"SPS", 5000, ESQUERDA}};
// The layout of single occurrences, used by GRIDERRO in its detailed form and by GRIDDETALHE_ERRO.
const services::grade::Coluna COLUNAS_OCORRENCIA[] = {
    {"NR ERRO", 1000, CENTRO},        {"DATA EMISSÃO", 1500, ESQUERDA}, {"HORA", 800, ESQUERDA},
    {"FORMULARIO", 2500, ESQUERDA},   {"ERRO", 3000, ESQUERDA},         {"CODIGO", 1000, ESQUERDA},
    {"USUARIO", 2000, ESQUERDA},      {"COMPUTADOR", 3000, ESQUERDA},   {"PROCESSO", 5000, ESQUERDA},
    {"PROCEDIMENTO", 5000, ESQUERDA}, {"TOPICO", 5000, ESQUERDA},       {"AST", 5000, ESQUERDA},
    {"STATUS", 10000, ESQUERDA}};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The request shown

void SIS_FRMDSIC::MOSTRAR_DADOS()
{
    // an error picked in the grid is shown by the error display
    if (emAcao("SEL_ERRO")) {
        MOSTRAR_DADOS_ERRO();
        return;
    }
    // The body is a lambda, so a return inside it ends the whole display: with no protocol number,
    // neither the author line nor the error display below is reached.
    trap("S-0479-00012", "MOSTRAR_DADOS", [this] {
        if (LBLNR_DSIC->text().isEmpty()) return;
        // When no request is found the fields keep what they had, and the steps after this block
        // still run on those labels.
        if (const auto s = BUSCAR_SOLICITACAO_DSIC(LBLNR_DSIC->text())) {
            if (s->NR_ERRO.ehNulo()) LBLNR_ERRO->clear();
            else LBLNR_ERRO->setText(s->NR_ERRO.texto());
            // The last argument decides what a Null code does to the combo. Module, form,
            // procedure and status are emptied; topic and process keep their text while their code
            // label is cleared.
            codigoENome(LBLCODCMS, CMBMODULOMERIDANO, s->CMS, s->NOME_MODULO, true);
            codigoENome(LBLCODCFS, CMBFORMULARIO, s->CFS, s->FORMULARIO, true);
            // This box on the search page is also the date filtroDaTela reads, so showing a
            // request changes the date of a later search.
            dataNaCaixa(MSKDATAEMISSAO, s->DT_EM);
            LBLHREMISSAO->setText(s->HR_EM.ehNulo() ? QString() : horaDe(s->HR_EM));
            LBLCUS->setText(s->CUS.texto());
            // The subject needs both code and name. A code without a name clears label and combo,
            // while a Null code clears the label and leaves the combo alone.
            if (s->AST.ehNulo() || s->ASSUNTO.ehNulo()) {
                LBLAST->clear();
                if (!s->AST.ehNulo()) CMBDOC_AST->setTextValue(QString());
            } else {
                LBLAST->setText(s->AST.texto());
                CMBDOC_AST->setTextValue(s->ASSUNTO.texto());
            }
            codigoENome(LBLTOP, CMBDOC_TOPICO, s->TOP, s->NOME_TOPICO, false);
            codigoENome(LBLPRC_CSTA, CMBDOC_PROCEDIMENTO, s->PRC, s->NOME_PROCEDIMENTO, true);
            codigoENome(LBLPSE_CSTA, CMBPROCESSOS, s->PSE, s->SEL, false);
            TXTTITULO->setText(s->TITULO_DSIC.texto());
            TXTDETALHE_DSIC->setText(s->DESCRICAO_DSIC.texto());
            codigoENome(LBLIDPSE, CMBPOSICAO_PDS, s->IDPSE, s->STATUS_PROCESSO, true);
            LBLSTATUS_ERRO->setText(s->STATUS.texto());
            // the priority the request stands at (a closed one leaves the options as they are)
            if (const auto p = PRIORIDADE_DO_STATUS(s->SPS)) escolherPrioridade(*p);
            LBLSPS_DSIC->setText(s->SPS.textoBruto());
        }
        // The author line is put together from the user, date and hour labels filled above, so it
        // has to come after them. A user found with a Null name empties the line; a user not found
        // leaves it as it was.
        if (!LBLCUS->text().isEmpty())
            if (const auto nome = BUSCAR_NOME_USUARIO_ATIVO(LBLCUS->text()))
                LBLFCEMDTHR_DSIC->setText(
                    nome->ehNulo() ? QString()
                                   : LINHA_AUTOR(nome->texto(), MSKDATAEMISSAO->text(), LBLHREMISSAO->text()));
        // A request about an error goes on to the error, by the number put in LBLNR_ERRO above.
        // This must stay last: the error display writes its own user, date and hour over the same
        // labels, and LBLFCEMDTHR_DSIC has by then been built from the request's.
        if (plataforma::Codigo::lido(LBLIDtDSIC->text()) == TIPO_DSIC_ERRO) MOSTRAR_DADOS_ERRO();
    });
}

// Gives the text of the first option that is on, or an empty text when none is. The texts are the
// ones escolherPrioridade compares with, so the two tables have to change together.
QString SIS_FRMDSIC::prioridadeEscolhida() const
{
    const std::pair<Opcao*, const char*> OPCOES[] = {
        {OPTPRI_BAIXA, "BAIXA"}, {OPTPRI_MEDIA, "MEDIA"}, {OPTPRI_ALTA, "ALTA"}, {OPTPRI_SUPERALTA, "SUPER ALTA"}};
    for (auto [opcao, nome] : OPCOES)
        if (opcao->Value()) return u(nome);
    return {};
}

// The text must match exactly, "SUPER ALTA" with its space included. A text outside the table
// turns no option on and leaves the present choice.
void SIS_FRMDSIC::escolherPrioridade(const QString& prioridade)
{
    const std::pair<Opcao*, const char*> OPCOES[] = {
        {OPTPRI_BAIXA, "BAIXA"}, {OPTPRI_MEDIA, "MEDIA"}, {OPTPRI_ALTA, "ALTA"}, {OPTPRI_SUPERALTA, "SUPER ALTA"}};
    for (auto [opcao, nome] : OPCOES)
        if (prioridade == u(nome)) opcao->setValue(true);
}

// ---------------------------------------------------------------------------------------------
// The error shown

void SIS_FRMDSIC::MOSTRAR_DADOS_ERRO()
{
    trap("S224023", "TXTNUMERO_KeyPress", [this] {
        // Without an error number nothing is touched, not even the occurrence grid, which keeps
        // its rows.
        if (LBLNR_ERRO->text().isEmpty()) return;
        // Cleared before the lookup, so an error that is not found leaves no status code from the
        // one shown earlier. The other fields are written only when the error is found.
        LBLSPS_ERRO->clear();
        if (const auto e = BUSCAR_ERRO_DSIC(LBLNR_ERRO->text())) {
            dataNaCaixa(MSKDATAEMISSAO, e->DT_EM);
            LBLHREMISSAO->setText(e->HR_EM.ehNulo() ? QString() : horaDe(e->HR_EM));
            LBLCUS->setText(e->CUS.texto());
            LBLCOD_ERRO->setText(e->COD_ERRO.texto());
            LBLERRO->setText(e->ERRO.texto());
            LBLQTDE->setText(e->QTDE.texto());
            if (e->AST.ehNulo() || e->ASSUNTO.ehNulo()) {
                LBLAST->clear();
                if (!e->AST.ehNulo()) CMBDOC_AST->setTextValue(QString());
            } else {
                LBLAST->setText(e->AST.texto());
                CMBDOC_AST->setTextValue(e->ASSUNTO.texto());
            }
            codigoENome(LBLTOP, CMBDOC_TOPICO, e->TOP, e->NOME_TOPICO, false);
            codigoENome(LBLPRC_CSTA, CMBDOC_PROCEDIMENTO, e->PRC, e->NOME_PROCEDIMENTO, true);
            codigoENome(LBLPSE_CSTA, CMBPROCESSOS, e->PSE, e->SEL, false);
            codigoENome(LBLCODCFS, CMBFORMULARIO, e->CFS, e->FORMULARIO, true);
            LBLSTATUS_ERRO->setText(e->STATUS.texto());
            LBLSPS_ERRO->setText(e->SPS.textoBruto());
        }
        // As in MOSTRAR_DADOS, the line is built from labels filled just above, but it goes to
        // LBLFCEMISSAO on the error's page, so the request's author line stays as it is.
        if (!LBLCUS->text().isEmpty())
            if (const auto nome = BUSCAR_NOME_USUARIO_ATIVO(LBLCUS->text()))
                LBLFCEMISSAO->setText(nome->ehNulo()
                                          ? QString()
                                          : LINHA_AUTOR(nome->texto(), MSKDATAEMISSAO->text(), LBLHREMISSAO->text()));
        // Runs whether or not the error was found, and resets the row count and the print button
        // along with the grid.
        CARREGAR_GRIDDETALHE_ERRO();
    });
}

// ---------------------------------------------------------------------------------------------
// The error grids

void SIS_FRMDSIC::ajustarGrade(Grade& g, bool ocorrencias)
{
    // The row count and the print button are shared by both grids, so preparing either one resets
    // them. The grid is left with its heading row alone and disabled; the callers that fill
    // GRIDERRO enable it again once it has rows.
    G_QTDE_LINHAS = 0;
    BTIMPRIMIR->hide();
    g.Clear();
    g.setRows(1);
    g.setEnabled(false);
    g.setCols(13);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setRow(0);
    g.setCol(0);
    services::grade::disporColunas(g,
                                   ocorrencias ? std::span<const services::grade::Coluna>(COLUNAS_OCORRENCIA)
                                               : std::span<const services::grade::Coluna>(COLUNAS_RESUMO),
                                   false);
    g.setCol(0);
}

void SIS_FRMDSIC::preencherGrade(Grade& g, const std::vector<LinhaErro>& linhas)
{
    processo::escreverLinhas(g, linhas);
    // The count is taken from the list and leaves the heading out: three errors give 3, though the
    // grid has four rows. Row 1 is selected only when there is a row under the heading.
    G_QTDE_LINHAS = static_cast<long long>(linhas.size());
    if (!linhas.empty()) g.setRow(1);
}

void SIS_FRMDSIC::AJUSTAR_GRIDERRO()
{
    trap("S-0479-00053", "AJUSTAR_GRIDERRO", [this] {
        // erros_ is the list behind GRIDERRO, and GRIDERRO_Click turns a row into an entry of it.
        // Grid and list are emptied together so a row cannot point to an error of an earlier
        // search.
        erros_.clear();
        ajustarGrade(*GRIDERRO, false);
    });
}

void SIS_FRMDSIC::CARREGAR_GRIDERRO()
{
    trap("S-0479-00052", "CARREGAR_GRIDERRO", [this] {
        AJUSTAR_GRIDERRO();
        // The list is filled after AJUSTAR_GRIDERRO, which would otherwise empty it.
        erros_ = CARREGAR_RESUMO_ERROS(filtroDaTela());
        if (erros_.empty()) {
            mensagem(u(TEXTO_NAO_SELECIONADO), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            LBLITENSELECIONADOS->hide();
            TABGERAL->setTabVisible(1, false);
            return;
        }
        preencherGrade(*GRIDERRO, erros_);
        // The search button stays hidden while the result matches the filters; ATUALIZAR_PESQUISA
        // brings it back when a filter changes.
        BTPESQUISAR->hide();
        // ajustarGrade has hidden the print button, and these two processes get it back. A search
        // made to open a correction request lists the errors without it.
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_CONSULTAR_ERROS ||
            plataforma::Processo::lido(LBLPSE->text()) == PSE_PESQUISAR_ERROS)
            BTIMPRIMIR->show();
        LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") + QString::number(G_QTDE_LINHAS) +
                                     QStringLiteral(" Items"));
        LBLITENSELECIONADOS->show();
        mostrarAba(TABGERAL, 2, {FRAERROS});
        TABGERAL->setTab(2);
        GRIDERRO->show();
        GRIDERRO->setEnabled(true);
    });
}

void SIS_FRMDSIC::AJUSTAR_GRIDERRO_DETALHADO()
{
    trap("S-0479-00057", "AJUSTAR_GRIDERRO", [this] {
        erros_.clear();
        ajustarGrade(*GRIDERRO, true);
    });
}

void SIS_FRMDSIC::CARREGAR_GRIDERRO_DETALHADO()
{
    trap("S-0479-00056", "CARREGAR_GRIDERRO_DETALHADO", [this] {
        // a date partly typed is refused with the date's own message, and nothing is loaded
        const QString data = MSKDATAEMISSAO->text();
        // An untouched mask means no date and passes. The test comes before the grid is prepared,
        // so a refused date leaves the rows and erros_ of the last search in place.
        if (data != MSKDATAEMISSAO->textoVazio() && !services::VALIDAR_DATA(data)) return;
        AJUSTAR_GRIDERRO_DETALHADO();
        erros_ = CARREGAR_OCORRENCIAS_ERROS(filtroDaTela());
        if (erros_.empty()) {
            mensagem(u(TEXTO_NAO_SELECIONADO), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            return;
        }
        preencherGrade(*GRIDERRO, erros_);
        BTIMPRIMIR->show();
        LBLITENSELECIONADOS->setText(QString::number(G_QTDE_LINHAS));
        LBLITENSELECIONADOS->show();
        GRIDERRO->setEnabled(true);
    });
}

void SIS_FRMDSIC::AJUSTAR_GRIDDETALHE_ERRO()
{
    trap("S-0479-00057", "AJUSTAR_GRIDERRO", [this] { ajustarGrade(*GRIDDETALHE_ERRO, true); });
}

void SIS_FRMDSIC::CARREGAR_GRIDDETALHE_ERRO()
{
    trap("S-0479-00056", "CARREGAR_GRIDERRO_DETALHADO", [this] {
        AJUSTAR_GRIDDETALHE_ERRO();
        // The occurrences go straight to the grid and not through erros_, so the rows of GRIDERRO
        // still find their entries after one error has been opened.
        preencherGrade(*GRIDDETALHE_ERRO, CARREGAR_OCORRENCIAS_DO_ERRO(LBLNR_ERRO->text()));
    });
}

void SIS_FRMDSIC::GRIDERRO_Click()
{
    trap("S-0479-00060", "GRIDERRO_Click", [this] {
        // the headings pick no error
        if (GRIDERRO->MouseRow() < GRIDERRO->FixedRows() || GRIDERRO->Row() < GRIDERRO->FixedRows()) return;
        // The row is looked up in erros_, and a row without an entry ends the click with nothing
        // changed.
        const LinhaErro* erro = processo::linhaDaGrade(erros_, GRIDERRO->Row());
        if (!erro) return;
        // SEL_ERRO is the action MOSTRAR_DADOS tests to show an error in place of a request. The
        // action and the error number are both set before CONSISTE runs.
        LBLPROCESSO->setText(QStringLiteral("SEL_ERRO"));
        LBLNR_ERRO->setText(erro->NR_ERRO);
        CONSISTE();
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

}  // namespace desk
