/*
 * Runs the stock search shared by the screens that join the panel: it turns the chosen kind,
 * register value, production kind or part-number rule into codes kept in labels, and builds the
 * list filter from those labels. Each step answers with a flag or an enum, and the screen decides
 * what to load or say next. A search normally starts at escolherModo, goes through one of the
 * entries, and ends in mostrarProdutos or mostrarOpcoes. These store the lines in linhas, which
 * cliqueGrade later reads by grid row. The control pointers start null, so ligar has to run before
 * any of this.
 */
#include "PainelPesquisaEstoque.h"

#include "service/comum/linhas_grade.h"

#include "core/consultas.h"
#include "services/combos.h"

#include "platform/mensagem.h"

namespace service {

// The caller gets the same null for an empty choice and for an unknown kind, but the state
// differs: with an unknown kind the code is already stored, the grid laid out, the frames hidden
// and the criterion emptied.
const ModoPesquisa* PainelPesquisaEstoque::escolherModo(const std::function<void()>& ajustarGrade)
{
    const QString nome = CMBCSTESTOQUE->text();
    if (nome.isEmpty()) return nullptr;
    LBLcCSTE->setText(
        QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBCSTESTOQUE, QStringLiteral("ESTOQUEZTR_CONSULTA"),
                                                      QStringLiteral("NOME_CONSULTA"), QStringLiteral("cCSTE"))));
    ajustarGrade();
    // The frames are all hidden first because only the register frame is shown again here; the
    // screen shows the one for a code, a name or a part number from the mode returned.
    for (plataforma::ui::Moldura* m : {FRACODIGOPECA, FRAPROCURA, FRAPNCLIENTE, FRAGRID}) m->hide();
    LBLCODPROCURA->clear();
    TXTPESQUISA->clear();
    TXTPNCLIENTE->clear();
    const ModoPesquisa* modo = modos(nome);
    if (!modo) return nullptr;
    // A mode with this entry needs a register under the same name in REGISTRO_CLASSIFICACAO,
    // because the list is filled from that register's table and name column.
    if (modo->entrada == EntradaPesquisa::REGISTRO) {
        const dialogs::RegistroClassificacao* r = dialogs::REGISTRO_CLASSIFICACAO(nome);
        FRAPROCURA->show();
        CMBPROCURAR->Clear();
        FRAPROCURA->setTitle(QString::fromUtf8(modo->titulo));
        services::CARREGAR_COMBO_TABELA(*CMBPROCURAR, r->tabela, r->nome);
    }
    return modo;
}

void PainelPesquisaEstoque::carregarListas(const std::function<void()>& producaoEscolhida,
                                           const std::function<void()>& escolherBusca,
                                           const std::function<void()>& buscaEscolhida)
{
    services::CARREGAR_COMBO_TODOS(*CmbProducao, QStringLiteral("SIS_PRODUTO_ESTOQUEZTR_PRODUCAO"),
                                   QStringLiteral("NOME_PRODUCAO"));
    // The text is set before the callback runs, because escolherProducao reads it from the combo
    // to find the code for LBLCPE.
    CmbProducao->setTextValue(QStringLiteral("NORMAL"));
    producaoEscolhida();
    services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBCSTESTOQUE, QStringLiteral("ESTOQUEZTR_CONSULTA"),
                                          QStringLiteral("NOME_CONSULTA"), QStringLiteral("P_SERV"),
                                          QStringLiteral("S"));
    escolherBusca();
    OPTGERAL->setChecked(true);
    buscaEscolhida();
    CMBORDEM->Clear();
    // These texts reach the list loader as they stand through filtro().ordem, so a changed
    // spelling here has to be matched where the order is read.
    for (const char* o : {"CODIGO", "CODPROD", "DESCRIÇÃO", "ESTOQUE MAIOR", "ESTOQUE MENOR", "FABRICANTE", "PREÇO"})
        CMBORDEM->AddItem(QString::fromUtf8(o));
    CMBORDEM->setTextValue(QStringLiteral("DESCRIÇÃO"));
}

// Any part of the name is the answer when neither of the two tested options is checked, so the
// panel needs no pointer to a third option.
dialogs::Casamento PainelPesquisaEstoque::casamento() const
{
    if (OPTCOMECA->isChecked()) return dialogs::Casamento::Comeco;
    if (OPTFIM->isChecked()) return dialogs::Casamento::Fim;
    return dialogs::Casamento::QualquerParte;
}

FiltroEstoque PainelPesquisaEstoque::filtro() const
{
    FiltroEstoque f;
    f.modos = modos;
    f.TE = LBLTE->text();
    f.CPE = LBLCPE->text();
    // Both spellings count as no restriction on the production kind; LBLCPE is still copied into
    // the filter beside this flag.
    f.producaoTodas = CmbProducao->text() == QLatin1String("TODOS") || CmbProducao->text() == QLatin1String("TODAS");
    f.atual = OPTATUAL->isChecked();
    f.modo = CMBCSTESTOQUE->text();
    f.chave = LBLCODPROCURA->text();
    f.codigo = TXTCODIGOESTOQUE->text();
    f.nome = TXTPESQUISA->text();
    f.casamento = casamento();
    f.ordem = CMBORDEM->text();
    return f;
}

// The mode may be null here, when the combo is empty or names a kind the screen does not know, and
// is passed on as it is.
bool PainelPesquisaEstoque::pendente() const
{
    return PESQUISA_PENDENTE(modo(), LBLCODPROCURA->text(), TXTCODIGOESTOQUE->text(), TXTPESQUISA->text());
}

bool PainelPesquisaEstoque::escolherValor()
{
    if (CMBPROCURAR->text().isEmpty()) return false;
    // A value without a code leaves the earlier criterion in place, and the answer is still true,
    // so the caller loads with that criterion.
    if (auto codigo = dialogs::BUSCAR_CODIGO_CLASSIFICACAO(CMBCSTESTOQUE->text(), CMBPROCURAR->text()))
        LBLCODPROCURA->setText(*codigo);
    return true;
}

bool PainelPesquisaEstoque::escolherProducao()
{
    if (CmbProducao->text().isEmpty()) return false;
    LBLCPE->setText(
        QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CmbProducao, QStringLiteral("SIS_PRODUTO_ESTOQUEZTR_PRODUCAO"),
                                                      QStringLiteral("NOME_PRODUCAO"), QStringLiteral("CPE"))));
    return !CMBPROCURAR->text().isEmpty();
}

bool PainelPesquisaEstoque::escolherRegra()
{
    if (CMBPARTN->text().isEmpty()) return false;
    const ModoPesquisa* m = modo();
    // The rule is looked up under the idtrs of the current mode only when that mode takes a part
    // number; with any other mode, or none, 1 is used.
    const int idtrs = m && m->entrada == EntradaPesquisa::PART_NUMBER ? m->idtrs : 1;
    LBLcPARTN->setText(dialogs::BUSCAR_CODIGO_PARTN(CMBPARTN->text(), idtrs).value_or(QString()));
    TXTPNCLIENTE->clear();
    return true;
}

long long PainelPesquisaEstoque::mostrarProdutos()
{
    AJUSTAR_GRADE_ESTOQUE_SERVICO(*GRIDESTOQUE);
    // linhas is replaced before the grid is written from it, so the two stay in step; filling the
    // grid from another list would make cliqueGrade pick the wrong line.
    linhas = LER_ESTOQUE_SERVICO(filtro());
    return ESCREVER_GRADE_ESTOQUE(*GRIDESTOQUE, linhas);
}

long long PainelPesquisaEstoque::mostrarOpcoes()
{
    AJUSTAR_GRADE_OPCOES_ESTOQUE(*GRIDESTOQUE);
    linhas = LER_OPCOES_ESTOQUE(CMBCSTESTOQUE->text(), TXTPESQUISA->text(), casamento());
    return ESCREVER_GRADE_ESTOQUE(*GRIDESTOQUE, linhas);
}

void PainelPesquisaEstoque::responderClique(const std::function<void()>& recarregar,
                                            const std::function<void()>& escolher)
{
    // By the time a callback runs, cliqueGrade has already stored the key of the clicked line, so
    // recarregar and escolher can read it from its label.
    switch (cliqueGrade()) {
        case Clique::NADA:
            break;
        case Clique::OPCAO:
            recarregar();
            break;
        case Clique::PECA:
            escolher();
            break;
    }
}

PainelPesquisaEstoque::Clique PainelPesquisaEstoque::cliqueGrade()
{
    // a click on the header row leaves the current row where it was: it chooses nothing
    const LinhaEstoque* linha = linhas::daLinha(linhas, GRIDESTOQUE->Row());
    if (!linha || GRIDESTOQUE->MouseRow() == 0) return Clique::NADA;
    if (linha->opcao) {
        LBLCODPROCURA->setText(linha->chave);
        return Clique::OPCAO;
    }
    LBLCODPROD->setText(linha->chave);
    return Clique::PECA;
}

PainelPesquisaEstoque::Busca PainelPesquisaEstoque::buscarCodigo()
{
    // Kinds other than "CODIGO" do no lookup here: the typed text stays in its box, from which
    // filtro() takes it when the list is loaded.
    if (CMBCSTESTOQUE->text() != QLatin1String("CODIGO")) return Busca::CARREGAR;
    const std::optional<long long> produto = dialogs::BUSCAR_CODPROD_POR_CODIGO(TXTCODIGOESTOQUE->text(), codigoSoVivo);
    if (!produto) return Busca::NADA;
    LBLCODPROD->setText(QString::number(*produto));
    return Busca::CARREGAR;
}

PainelPesquisaEstoque::Busca PainelPesquisaEstoque::buscarPartNumber()
{
    // The number is tested before the rule, so with both empty the user is asked for the number
    // first and for the rule at the next Enter.
    if (TXTPNCLIENTE->text().isEmpty()) return Busca::PEDIR_PN;
    if (CMBPARTN->text().isEmpty()) return Busca::PEDIR_REGRA;
    const std::optional<long long> produto =
        BUSCAR_PRODUTO_PN_ESTOQUE(CMBCSTESTOQUE->text(), TXTPNCLIENTE->text(), LBLcPARTN->text());
    if (!produto) return Busca::NADA;
    LBLCODPROCURA->setText(QString::number(*produto));
    return Busca::CARREGAR;
}

void PainelPesquisaEstoque::responderCodigo(int KeyAscii, const std::function<void()>& nada,
                                            const std::function<void()>& carregar)
{
    if (KeyAscii != 13) return;
    // Comparing with one value is enough, because buscarCodigo answers NADA or CARREGAR and never
    // asks for a number or a rule.
    if (buscarCodigo() == Busca::NADA) nada();
    else carregar();
}

void PainelPesquisaEstoque::responderPartNumber(int& KeyAscii, const std::function<void()>& nada,
                                                const std::function<void()>& carregar)
{
    // Setting the key to 0 drops the character; the next test then returns, since 0 is not Enter.
    if (KeyAscii == 44 || KeyAscii == 46) KeyAscii = 0;
    if (KeyAscii != 13) return;
    switch (const Busca b = buscarPartNumber()) {
        case Busca::PEDIR_PN:
        case Busca::PEDIR_REGRA:
            plataforma::ui::mensagem(PEDIDO_BUSCA_PN(b));
            break;
        case Busca::NADA:
            nada();
            break;
        case Busca::CARREGAR:
            carregar();
            break;
    }
}

QString PEDIDO_BUSCA_PN(PainelPesquisaEstoque::Busca busca)
{
    // Any value other than PEDIR_PN gets the text about the rule, so call it only with one of the
    // two requests.
    return busca == PainelPesquisaEstoque::Busca::PEDIR_PN
               ? QStringLiteral("POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR")
               : QStringLiteral("POR FAVOR INFORME O PARTN QUE DESEJA CONSULTAR");
}

}  // namespace service
