// The entry checks and the save of the product register.

#include "KORVANTE_FRMCADASTRO_PRODUTO.h"

#include "registers/comum/TelaCadastro.h"

#include "registers/comum/classificacao.h"
#include "produto.h"

#include "services/combos.h"
#include "platform/db.h"
#include "platform/globais.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// An optional result keeps "no number in the label" apart from a real code of 0.
std::optional<long long> numero(const QLabel* r)
{
    return texto::lerInteiro(r->text());
}

// A missing code empties the label instead of writing 0: 15 gives "15", no code gives "". The
// required-field checks in CONSISTE rely on that emptiness.
void definirCodigo(Rotulo* rotulo, const std::optional<long long>& codigo)
{
    rotulo->setText(codigo ? QString::number(*codigo) : QString());
}

// What the writers store, read from the screen.
DadosProduto dadosDaTela(const KORVANTE_FRMCADASTRO_PRODUTO& t)
{
    // Codes are taken from the labels, not from the list texts, so the labels must be up to date
    // before a writer runs. Each writer calls this again and therefore sees what the previous one
    // put on the screen.
    DadosProduto p;
    p.CODPROD = t.LBLCODPROD->text();
    p.cEAN = t.TXTCODBARRA->text();
    p.cEANTRIB = t.TXTCODBARRATRIB->text();
    p.DESCRICAO_PRODUTO = t.TXTDESCRICAO->text();
    p.NOME_PRODUTO = t.TXTNOMEPRODUTO->text();
    p.NOME_PROD = t.TXTNOMEPROD->text();
    p.cFABR = t.LBLcFABR->text();
    p.cMAR = t.LBLcMAR->text();
    p.cMODE = t.LBLcMODE->text();
    p.cSetor = t.LBLcSetor->text();
    p.IduTRIB = t.LBLIDTRIB->text();
    p.IduCOM = t.LBLIDCOM->text();
    p.IdTITEN = t.LBLTIPOITEM->text();
    p.CPOSSE = t.LBLCODPOSSE->text();
    p.CNPJ_POSSE = t.TXTCNPJ_POSSE->text();
    p.IE_POSSE = t.TXTIE_POSSE->text();
    p.UF_POSSE = t.TXTUF_POSSE->text();
    p.GENERO = t.LBLGENERO->text();
    p.EXTIPI = t.LBLEXTIPI->text();
    p.NCM = t.LBLCLASSEFISCAL->text();
    p.CEST = t.LBLCEST->text();
    p.orig = t.LBLORIG->text();
    p.ROHS = t.CMBROHS->text();
    p.CCX = t.LBLCODIGOCAIXA->text();
    p.COR = t.LBLCODCOR->text();
    p.PESO_LIQUIDO = t.TXTPESOLIQUIDO->text();
    p.PESO_BRUTO = t.TXTPESOBRUTO->text();
    p.ALTURA = t.TXTALTURA->text();
    p.LARGURA = t.TXTLARGURA->text();
    p.COMPRIMENTO = t.TXTCOMPRIMENTO->text();
    p.APLICACAO_DETALHE = t.TXTDETALHE->text();
    p.CHK = t.CHKLIST->Value() == 1;
    p.EQP = t.LBLEQP->text();
    p.CLPROD = t.LBLCLPROD->text();
    p.DM = t.CMBDEVOLUCAOMATERIAL->text();
    p.PM = t.CHKMASTER->Value() == 1;
    p.HTEC = t.TXTHRTEC->text();
    p.vPRODUTO = t.TXTvPRODUTO->text();
    // The option and the kind's text both go to the writer, because OPTETQ_NORMAL_Click hides the
    // kind list without changing its text.
    p.etiquetaNormal = t.OPTETQ_NORMAL->Value();
    p.ETQ_PROD = t.CMBTIPOETIQUETA->text();
    p.QTD_ETQPROD = t.TXTQTDE_ETQ->text();
    p.cPNCLIENTE = t.LBLcPNCLIENTE->text();
    p.cPARTN = t.LBLcPARTN->text();
    p.PN_CLIENTE = t.TXTPARTNUMBER->text();
    return p;
}

}  // namespace

// Works from parent to child, since each search needs the code found just before: manufacturer,
// brand, then equipment, class and model. A name that is not found leaves its label empty, and the
// levels that require it are not searched. With an unknown manufacturer, for example, brand and
// model both end without a code even if their texts are filled.
void KORVANTE_FRMCADASTRO_PRODUTO::resolverClassificacao()
{
    auto texto = [](Combo* c) { return c->text(); };
    definirCodigo(LBLcPARTN, texto(CMBPARTN).isEmpty() ? std::nullopt : BUSCAR_ESQUEMA_PARTN(texto(CMBPARTN)));
    std::optional<long long> fabricante;
    if (!texto(CMBFABRICANTE).isEmpty())
        if (const auto f = BUSCAR_FABRICANTE(texto(CMBFABRICANTE))) fabricante = f->CFABR;
    definirCodigo(LBLcFABR, fabricante);
    const auto marca =
        texto(CMBMARCA).isEmpty() || !fabricante ? std::nullopt : BUSCAR_MARCA(texto(CMBMARCA), *fabricante);
    definirCodigo(LBLcMAR, marca);
    // The brand is passed on as an optional, so the equipment is searched even when there is no
    // brand; class and model, in contrast, need their parent's code.
    const auto equipamento =
        texto(CMBEQUIPAMENTO).isEmpty() ? std::nullopt : BUSCAR_EQUIPAMENTO(texto(CMBEQUIPAMENTO), marca);
    definirCodigo(LBLEQP, equipamento);
    definirCodigo(LBLCLPROD, texto(CMBCLASSE).isEmpty() || !equipamento
                                 ? std::nullopt
                                 : BUSCAR_CLASSE(texto(CMBCLASSE), *equipamento));
    definirCodigo(LBLcMODE,
                  texto(CMBMODELO).isEmpty() || !marca ? std::nullopt : BUSCAR_MODELO(texto(CMBMODELO), *marca));
}

// A classification typed or kept that names no active row of its parent: the field's warning.
bool KORVANTE_FRMCADASTRO_PRODUTO::avisarSemCodigo(Combo* combo, Rotulo* codigo, const QString& campo)
{
    // An empty list is accepted, as the field is optional at this point, and so is a text whose
    // code was found. Only a text with an empty code label goes on to the warning, which is given
    // the label because that is the empty control.
    if (combo->text().isEmpty() || !codigo->text().isEmpty()) return true;
    services::AVISAR_CAMPO_OBRIGATORIO(*codigo, campo);
    G_VER = "VER";
    focar(combo);
    return false;
}

// The result is left in G_VER: "VER" means the entries were refused, and BtSalvar_Click reads it
// after the call. Checks run in sequence and the first failure ends them, so the user gets one
// warning at a time with the focus near its cause.
void KORVANTE_FRMCADASTRO_PRODUTO::CONSISTE()
{
    trap("K-0075-00007", "CONSISTE", [this] {
        // G_VER is shared and outlives the call; without this reset, a refusal from an earlier
        // attempt would still block a corrected entry.
        G_VER.clear();
        // Returns true when the control is filled. A null foco leaves the focus alone, for labels
        // that cannot be typed in or where the caller places it.
        auto obrigatorio = [this](QWidget* controle, const QString& campo, QWidget* foco) {
            if (services::AVISAR_CAMPO_OBRIGATORIO(*controle, campo)) return true;
            G_VER = "VER";
            if (foco) focar(foco);
            return false;
        };
        if (!obrigatorio(TXTDESCRICAO, QStringLiteral("Descrição do Produto"), TXTDESCRICAO)) return;
        if (!obrigatorio(TXTNOMEPRODUTO, QStringLiteral("Descrição Tecnica do Produto"), TXTNOMEPRODUTO)) return;
        if (!obrigatorio(TXTNOMEPROD, QStringLiteral("Nome Reduzido do Produto"), TXTNOMEPROD)) return;
        if (!obrigatorio(TXTPARTNUMBER, QStringLiteral("Partnumber do Produto"), TXTPARTNUMBER)) return;

        // A part number another service product carries; a change leaves the product's own out.
        const std::optional<long long> proprio =
            LBLPROCESSO->text() == QLatin1String("ALTERAR") ? numero(LBLCODPROD) : std::nullopt;
        // When product 812 is altered, proprio is 812 and its own part number is not reported as a
        // duplicate. In the other states proprio is empty and no product is left out.
        if (PN_CLIENTE_EM_USO(TXTPARTNUMBER->text(), proprio)) {
            mensagem("FAVOR VERIFICAR PARTNUMBER JA EXISTE");
            focar(TXTPARTNUMBER);
            G_VER = "VER";
            return;
        }

        // Must run before the checks below, which read the code labels it rewrites.
        resolverClassificacao();
        if (!avisarSemCodigo(CMBFABRICANTE, LBLcFABR, QStringLiteral("Fabricante do Produto"))) return;
        if (!avisarSemCodigo(CMBMARCA, LBLcMAR, QStringLiteral("Marca do Produto"))) return;
        // Unlike manufacturer, brand and model, equipment is mandatory, and it is the code that is
        // tested: a typed name without a match fails just as an empty one does.
        if (!obrigatorio(LBLEQP, QStringLiteral("Classe do Produto"), nullptr)) {
            setTabIndex(CMBEQUIPAMENTO, 0);
            return;
        }
        if (!obrigatorio(CMBORIGEMPRODUTO, QStringLiteral("Origem do Produto"), CMBORIGEMPRODUTO)) return;
        if (!obrigatorio(CMBDEVOLUCAOMATERIAL,
                         QStringLiteral("Tipo de Devolução de Material - Normal-Habilita a Devolver Por Tempo ou "
                                        "Restrito - Devolver a Mesma"),
                         CMBDEVOLUCAOMATERIAL))
            return;
        if (!obrigatorio(LBLCLPROD, QStringLiteral("Classe do Produto"), CMBCLASSE)) return;
        if (!avisarSemCodigo(CMBMODELO, LBLcMODE, QStringLiteral("Modelo do Produto"))) return;
        if (!obrigatorio(CMBNOME_SETOR, QStringLiteral("Nome do Setor"), CMBNOME_SETOR)) return;
        if (!services::AVISAR_CAMPO_OBRIGATORIO(*LBLcPARTN, QStringLiteral("Tipo de Partn"))) {
            G_VER = "VER";
            mensagem("FAVOR INFORMAR O TIPO DE PARTNUMBER UTILIZADO");
            focar(CMBPARTN);
            return;
        }
        // The unit's abbreviation label is tested rather than the list, so a text for which
        // CMBUNIDADE_Click found no unit is refused too.
        if (!obrigatorio(LBLuCOM, QStringLiteral("Unidade Comercial do Produto"), nullptr)) return;
        if (!obrigatorio(LBLuTRIB, QStringLiteral("Unidade Tributaria do Produto"), nullptr)) return;
        if (!obrigatorio(CMBROHS, QStringLiteral("Informar se e ROHS -SIM ou NÃO"), CMBROHS)) return;

        const bool especial = OPTETQ_ESPECIAL->isChecked();
        if (especial && TXTQTDE_ETQ->text().isEmpty()) {
            mensagem("POR FAVOR INFORMAR A QTDE DE ETIQUETAS DO PRODUTO");
            G_VER = "VER";
            focar(TXTQTDE_ETQ);
            return;
        }
        // the entries stored as numbers
        // (their columns: PESO_LIQUIDO, PESO_BRUTO, vPRODUTO and QTD_ETQPROD, each DECIMAL(19,4))
        const regras::Coluna coluna = regras::colunaDecimal(19, 4);
        // DECIMAL(19,4) leaves 15 digits before the decimal separator and 4 after it.
        if (!numeroValido(*this, TXTPESOLIQUIDO, "PESO LIQUIDO", coluna)) return;
        if (!numeroValido(*this, TXTPESOBRUTO, "PESO BRUTO", coluna)) return;
        if (!numeroValido(*this, TXTvPRODUTO, "VL.PRODUTO", coluna)) return;
        // The quantity matters only for the special label; with the normal one the field is
        // cleared and hidden.
        if (especial && !numeroValido(*this, TXTQTDE_ETQ, "QTDE.:", coluna)) return;

        // Comes last, so the characters are examined only once the other checks have passed; it
        // reports through G_VER as well.
        VERIFICAR_CARACTER();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::VERIFICAR_CARACTER()
{
    trap("K-0075-00021", "VERIFICAR_CARACTER", [this] {
        // The description is read from the left and the first refused character ends the search:
        // "CABO A/B+C" is reported for "/" and not for "+".
        static const QString recusados = QStringLiteral(",/ÃÇ&+\\[{]");
        for (QChar c : TXTDESCRICAO->text()) {
            if (!recusados.contains(c)) continue;
            mensagem("FAVOR VERIFICAR CARACTER ESPECIAL NO CAMPO NOME PRODUTO - PRODUTO" +
                     QStringLiteral(" CARACTER ") + c);
            G_VER = "VER";
            return;
        }
    });
}

// The window title tells which use of the screen is being saved, and so whether it closes, stays
// open with its entries or returns to the start. The titles are compared whole, so a changed title
// falls into the last branch.
void KORVANTE_FRMCADASTRO_PRODUTO::BtSalvar_Click()
{
    trap("K-0075-00036", "BTSALVAR_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        {
            // the product, its service attributes and its part number: all of them or none
            db::UnidadeTrabalho unidade;
            // The order matters: on INCLUIR this call puts the new key in LBLCODPROD, and the two
            // calls after it read the key from there.
            GRAVAR_SIS_PRODUTO();
            GRAVAR_SIS_PRODUTO_SERVICO();
            GRAVAR_SIS_PRODUTO_PNCLIENTE();
            // The commit follows the third writer, and the block then closes the unit before the
            // screen changes state or unloads.
            unidade.commit();
        }
        const QString titulo = windowTitle();
        if (titulo == QLatin1String("CADASTRO DE EQUIPAMENTO DEREC")) {
            LBLPROCESSO->setText("INCLUIR");
            Unload();
        } else if (titulo == QStringLiteral("CADASTRO EQUIPAMENTO - TABELA SERVIÇO")) {
            // The process word saved earlier is put back before the screen unloads.
            LBLPROCESSO->setText(G_PROCESSO_SALVO);
            Unload();
        } else if (titulo == QLatin1String("CADASTRO EQUIPAMENTO - CRIAR OS NF")) {
            // the screen keeps its entries, with the new code and key
        } else {
            // The received context is emptied before the change of state, so the new start does
            // not find it.
            G_CONTEXTO_RECEBIDO.clear();
            irPara("INICIAR");
        }
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::GRAVAR_SIS_PRODUTO()
{
    trap("K-0075-00035", "GRAVAR_SIS_PRODUTO", [this] {
        const DadosProduto p = dadosDaTela(*this);
        // Only INCLUIR creates a row; in another state the product named by LBLCODPROD is changed.
        if (LBLPROCESSO->text() == QLatin1String("INCLUIR")) {
            const ProdutoIncluido novo = INCLUIR_SIS_PRODUTO(p);
            LBLCODIGO->setText(novo.CODIGO);
            LBLCODPROD->setText(QString::number(novo.CODPROD));
        } else {
            ALTERAR_SIS_PRODUTO(p);
        }
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::GRAVAR_SIS_PRODUTO_SERVICO()
{
    // The registers:: prefix is needed: the member of the same name hides the free function, and
    // an unqualified call with an argument would not compile.
    trap("K-0075-00025", "GRAVAR_SIS_PRODUTO_SERVICO",
         [this] { registers::GRAVAR_SIS_PRODUTO_SERVICO(dadosDaTela(*this)); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::GRAVAR_SIS_PRODUTO_PNCLIENTE()
{
    trap("K-0075-00026", "GRAVAR_SIS_PRODUTO_PNCLIENTE", [this] {
        // The returned key is kept in the hidden label, from which dadosDaTela takes it at the
        // next save.
        LBLcPNCLIENTE->setText(QString::number(registers::GRAVAR_SIS_PRODUTO_PNCLIENTE(dadosDaTela(*this))));
    });
}

// ---------------------------------------------------------------------------------------------
// The three name fields kept in step

void KORVANTE_FRMCADASTRO_PRODUTO::TXTDESCRICAO_LostFocus()
{
    // Only with CHKNOMEPRODUTO ticked does the text go to the other two names, replacing what they
    // held. A description of 130 characters gives a technical name of 120 and a short name of 50.
    // Unticked, the names stay independent and the focus moves on to the part number.
    trap("K-0075-00013", "TXTDESCRICAO_LostFocus", [this] {
        if (CHKNOMEPRODUTO->Value() != 1) {
            focar(TXTPARTNUMBER);
            return;
        }
        TXTNOMEPRODUTO->setText(TXTDESCRICAO->text().left(120));
        TXTNOMEPROD->setText(TXTDESCRICAO->text().left(50));
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::TXTNOMEPRODUTO_LostFocus()
{
    trap("K-0075-00015", "TXTNOMEPRODUTO_LostFocus", [this] {
        if (CHKNOMEPRODUTO->Value() != 1) {
            focar(TXTPARTNUMBER);
            return;
        }
        // The description takes the technical name whole; only the short name is cut, at 50
        // characters.
        TXTDESCRICAO->setText(TXTNOMEPRODUTO->text());
        TXTNOMEPROD->setText(TXTNOMEPRODUTO->text().left(50));
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::TXTNOMEPROD_LostFocus()
{
    trap("K-0075-00014", "TXTNOMEPROD_LostFocus", [this] {
        if (CHKNOMEPRODUTO->Value() != 1) {
            focar(TXTPARTNUMBER);
            return;
        }
        TXTDESCRICAO->setText(TXTNOMEPROD->text());
        TXTNOMEPRODUTO->setText(TXTNOMEPROD->text());
    });
}

}  // namespace registers
