/*
 * Gives a product one of the families of its part number's rule, and lists, shows and deletes
 * customer part numbers. Hidden labels carry the keys from step to step: LBLcPARTN holds the rule,
 * which decides what the family list offers, and LBLcFamProd the family resolved from the list's
 * text. CONSISTE resolves that family again and checks the product, and GRAVAR takes both keys
 * from the labels. A derived screen has to create its widgets, through criarEntrada among others,
 * before it calls ligarEventos.
 */
#include "TelaFamiliaPn.h"

#include "registers/comum/pncliente.h"

#include "services/combos.h"
#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

const Coluna COLUNAS[] = {{"cPNCLIENTE", 1200, CENTRO},   {"PARTN", 2000, ESQUERDA},
                          {"PN CLIENTE", 2000, ESQUERDA}, {"NOME PN CLIENTE", 4000, ESQUERDA},
                          {"CODIGO", 900, ESQUERDA},      {"NOME DO PRODUTO", 5000, ESQUERDA}};

const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

}  // namespace

// painel is declared before diferencas_ and so is built first, which is why its reading mode comes
// from the parameter and not from the member.
TelaFamiliaPn::TelaFamiliaPn(const QString& nomeTela, const IdentidadeRegistro& identidade,
                             const Diferencas& diferencas)
    : TelaRegistro(nomeTela, identidade),
      painel(*this, [this](int n) { return codigoErro(n); }, {"FRATC", true, diferencas.leitura}),
      diferencas_(diferencas)
{
}

void TelaFamiliaPn::criarEntrada(Moldura* entradaDaTela, int largura)
{
    entrada = entradaDaTela;
    FRAFAMILIA = criar<Moldura>("FRAFAMILIA", 120, 240, largura, 1140, entrada);
    FRAFAMILIA->setTitle("FAMILIA");
    rotuloFixo(FRAFAMILIA, "LBLMNOME_FAMILIA", "FAMILIA DO PARTN", 120, 300, 4000);
    cmbFamilia = criar<Combo>(diferencas_.comboFamilia, 120, 600, 4000, 330, FRAFAMILIA);
    rotuloFixo(FRAFAMILIA, "LBLMFAMILIA", "FAMILIA ", 4300, 300, 1800);
    LBLFAMILIA = criar<Rotulo>("LBLFAMILIA", 4300, 640, 1800, 285, FRAFAMILIA);
    // LBLPARTN exists only in this reading mode and otherwise stays null, so code that touches it
    // tests the pointer first.
    if (diferencas_.leitura == LeituraProduto::FamiliaERegra) {
        rotuloFixo(FRAFAMILIA, "LBLMPARTN", "PARTN", 6300, 300, 3000);
        LBLPARTN = criar<Rotulo>("LBLPARTN", 6300, 640, 3000, 285, FRAFAMILIA);
    }
    LBLcPARTN = criarOculto<Rotulo>("LBLcPARTN", FRAFAMILIA);
    LBLcFamProd = criarOculto<Rotulo>("LBLcFamProd", FRAFAMILIA);
    LBLcPNCLIENTE = criarOculto<Rotulo>("LBLcPNCLIENTE", FRAFAMILIA);
    painel.criar(entrada, 120, 1500, largura);
    // The panel receives pointers to this screen's own labels, not copies. They are handed over
    // after being created; any earlier the panel would get null pointers.
    painel.LBLcPARTN = LBLcPARTN;
    painel.LBLPARTN = LBLPARTN;
    painel.LBLcFamProd = LBLcFamProd;
    painel.CARREGAR_FAMILIA = [this] { CARREGAR_FAMILIA(); };
    LBLMSG = criar<Rotulo>("LBLMSG", 120, 3120, largura, 600, entrada);
    LBLMSG->setWordWrap(true);
    LBLMSG->setText(
        "INFORME O PN CLIENTE ,AO INFORMAR O PN CLIENTE O SISTEMA IRA CARREGAR AS FAMILIAS DISPONIVEIS "
        "DO PARTN DO CLIENTE");
}

void TelaFamiliaPn::ligarEventos()
{
    ligarQuadro(LBLcPNCLIENTE, entrada);
    // criarEntrada does not create CMBOPCAO. It starts as null and is dereferenced here, so the
    // derived screen must have set it by now.
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    cmbFamilia->Click = [this] { CMBFAMILIA_Click(); };
}

void TelaFamiliaPn::LIMPAR_CAMPOS()
{
    trap(3, "LIMPAR_CAMPOS", [this] {
        // nothing of the customer part number or product worked on before reaches the next one
        for (Rotulo* r : {LBLcPNCLIENTE, painel.LBLCODPROD, painel.LBLCODIGO, painel.LBLPRODUTO, painel.LBLPNCLIENTE,
                          LBLcPARTN, LBLPARTN, LBLcFamProd, LBLFAMILIA})
            if (r) r->clear();
        cmbFamilia->Clear();
        for (QLineEdit* t : {painel.TXTCODPECA, painel.TXTPNCLIENTE, TXTPESQUISA}) t->clear();
    });
}

void TelaFamiliaPn::tipoPeloContexto()
{
    // Goes through the panel's own click handlers, so the kind is set just as it is when the user
    // picks it. The fiscal contexts count as their plain kind: FISCAL-ESTOQUE gives the same
    // result as ESTOQUE.
    const QString contexto = legenda("LBLENTRFORM");
    if (contexto == QLatin1String("ESTOQUE") || contexto == QLatin1String("FISCAL-ESTOQUE"))
        painel.OPTTIPO_COMERCIO_Click();
    else if (contexto == QLatin1String("SERVICO") || contexto == QLatin1String("FISCAL-SERVICO"))
        painel.OPTTIPO_SERVICO_Click();
}

void TelaFamiliaPn::CARREGAR_FAMILIA()
{
    trap(diferencas_.nCarregarFamilia, "CARREGAR_FAMILIA", [this] {
        // In a process that does not edit families, both the list and the frame's visibility stay
        // as they are.
        if (!editaFamilia()) return;
        // a customer part number without a rule offers no family
        if (LBLcPARTN->text().isEmpty()) cmbFamilia->Clear();
        else
            services::CARREGAR_COMBO_FILTRO_NUMERO(*cmbFamilia, "sis_produto_partn_familia", "NOME_FAMILIA", "cPARTN",
                                                   *LBLcPARTN);
        FRAFAMILIA->show();
    });
}

void TelaFamiliaPn::resolverFamilia()
{
    // Overwrites LBLcFamProd even on failure. With rule 12 in LBLcPARTN, a text found as family 45
    // leaves "45"; the same text under a rule without that family, or with no number in LBLcPARTN,
    // leaves the label empty, which CONSISTE refuses.
    const auto regra = plataforma::regras::inteiro(LBLcPARTN->text());
    const auto familia = regra ? FAMILIA_DA_REGRA_POR_NOME(*regra, cmbFamilia->text()) : std::nullopt;
    LBLcFamProd->setText(familia ? QString::number(*familia) : QString());
}

void TelaFamiliaPn::CMBFAMILIA_Click()
{
    trap(28, diferencas_.nomeTrapFamilia, [this] {
        // An empty text returns before resolverFamilia, so the family key and code already held
        // are kept.
        if (cmbFamilia->text().isEmpty()) return;
        resolverFamilia();
        const auto familia = plataforma::regras::inteiro(LBLcFamProd->text());
        LBLFAMILIA->setText(familia ? CODIGO_DA_FAMILIA(*familia) : QString());
        if (editaFamilia()) BtSalvar->show();
    });
}

void TelaFamiliaPn::mostrarRegistro()
{
    const auto chave = plataforma::regras::inteiro(LBLcPNCLIENTE->text());
    if (!chave) return;
    const auto r = BUSCAR_PNCLIENTE(*chave);
    // When the key has no row, the message is shown and the fields keep what they had.
    if (!r) {
        mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"), INFORMACAO);
        return;
    }
    LBLcPARTN->setText(r->cPARTN);
    if (LBLPARTN) LBLPARTN->setText(r->PARTN);
    // the product's family, not the part number's own
    LBLcFamProd->setText(r->cFamProd);
    cmbFamilia->setTextValue(r->NOME_FAMILIA);
    LBLFAMILIA->setText(r->FAMILIA);
    painel.mostrarProduto(r->produto);
    painel.mostrarBusca(false);
    if (!editaFamilia()) return;
    // The text is set aside because the reload refills the list for the rule just written to
    // LBLcPARTN, and the product's present family must still be displayed afterwards.
    const QString familia = cmbFamilia->text();
    CARREGAR_FAMILIA();
    cmbFamilia->setTextValue(familia);
}

void TelaFamiliaPn::CONSISTE()
{
    trap(7, "CONSISTE", [this] {
        if (!consistirGravacao()) return;
        // the family the list's text names among the rule's active families, never a typed name
        resolverFamilia();
        if (LBLcFamProd->text().isEmpty()) {
            recusar(QStringLiteral("É Obrigatório Informar a Familia !"), TITULO_AVISO, cmbFamilia);
            return;
        }
        // A product code in the label is not enough: the panel must also report a product as
        // chosen.
        if (painel.LBLCODPROD->text().isEmpty() || !painel.escolhido()) {
            recusar(QStringLiteral("CES-010-Item de Cadastro Obrigatorio -É Obrigatório Informar o PN CLIENTE  !"),
                    TITULO_AVISO);
            return;
        }
        // Asked on inclusion only, since an alteration is meant to replace a family already there.
        // The checks above have ensured that both texts are non-empty before they become numbers.
        if (emAcao("INCLUIR") &&
            PRODUTO_COM_FAMILIA(painel.LBLCODPROD->text().toLongLong(), LBLcFamProd->text().toLongLong()))
            recusar(
                "POR FAVOR VERIFICAR JA EXISTE UMA FAMILIA ASSOCIADA A ESTE CODIGO -DESEJANDO ALTERAR UTILIZE O "
                "PROCESSO CORRETO !!!!",
                TITULO_AVISO);
    });
}

void TelaFamiliaPn::GRAVAR_SIS_PRODUTO_PNCLIENTE()
{
    trap(12, "GRAVAR_SIS_PRODUTO_PNCLIENTE", [this] {
        // Unless both labels hold whole numbers, nothing is written and no message is given here.
        const auto produto = plataforma::regras::inteiro(painel.LBLCODPROD->text());
        const auto familia = plataforma::regras::inteiro(LBLcFamProd->text());
        if (produto && familia) GRAVAR_FAMILIA_DO_PRODUTO(*produto, *familia);
    });
}

void TelaFamiliaPn::BtExcluir_Click()
{
    excluirConfirmado("DESEJA REALMENTE EXLUIR ESTE PN CLIENTE ?", LBLcPNCLIENTE,
                      [](long long chave) { EXCLUIR_PNCLIENTE(chave); });
}

void TelaFamiliaPn::CMBOPCAO_Click()
{
    // Prepares an empty search for the chosen field. CARREGAR_GRIDDADOS later reads the same combo
    // text to know which field to search.
    trap(diferencas_.nCmbOpcao, "CMBOPCAO_Click", [this] {
        AJUSTAR_GRIDDADOS();
        GRIDDADOS->show();
        TXTPESQUISA->clear();
        FRAGRID->show();
        LBLMNOME->setText(CMBOPCAO->text());
    });
}

void TelaFamiliaPn::AJUSTAR_GRIDDADOS()
{
    trap(13, "AJUSTAR_GRIDDADOS", [this] { dispor(*GRIDDADOS, COLUNAS); });
}

void TelaFamiliaPn::CARREGAR_GRIDDADOS()
{
    trap(14, "CARREGAR_GRIDDADOS", [this] {
        // The columns are laid out before the rows are loaded. The row count then goes to
        // depoisDaPesquisa, which does nothing unless a derived screen overrides it.
        AJUSTAR_GRIDDADOS();
        const long long n = carregar(
            *GRIDDADOS, LINHAS_PNCLIENTES(CMBOPCAO->text(), TXTPESQUISA->text(), diferencas_.somenteEstoque));
        depoisDaPesquisa(n);
    });
}

}  // namespace registers
