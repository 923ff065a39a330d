/*
 * Handles a click on the material list of a send: it toggles the row's mark, then checks that the
 * marked rows may leave together. ESCOLHER_MATERIAL runs the rules of Regras in a fixed order over
 * the rows and the shared EstadoEscolha, where earlier rules write labels that later ones read. A
 * broken rule throws Recusa, which ESCOLHER_MATERIAL catches and returns as the message.
 * PODE_SEGUIR_COM_AS_MARCADAS tries the same click on a copy, and UNIDADES_ESCOLHIDAS turns the
 * marked rows into numbered units.
 */
#include "escolha_material.h"
#include "codigos.h"

#include "services/portoes.h"

namespace billing {

namespace {

const QString SIM = QStringLiteral("SIM");
// Means that no value has been seen yet in LBLStDev or LBLORDEMCOMPRA. It is kept apart from an
// empty string, which stands for a missing value or a label cleared by a refusal.
const QString VER = QStringLiteral("VER");

// columns of the material list the rules read
enum Coluna {
    C_MARCA = 0,
    C_NFE = 1,
    C_CODIGO = 2,
    C_NOME = 3,
    C_PN = 4,
    C_NR_OS = 7,
    C_CTRLI = 9,
    C_CODPROD = 14,
    C_CCSP = 17,
    C_IDpRNF = 21,
    C_ORDEM = 25,
    C_NR_OCC = 26,
    C_LSTR = 27,
    C_STDEV = 29,
    C_RSTR = 30
};

// A refusal ends the click: its message is shown and the labels keep what the rules wrote.
struct Recusa {
    QString mensagem;
};

// The strict rules (one product, one purchase order) of the billing type 2.
bool estritas(const ContextoEscolha& c, const QString& CCSP)
{
    return c.TFC_CLIENTE == 2 && (c.SIT_ITEM == QLatin1String("OK") || c.SIT_ITEM == QLatin1String("DIVERGENTE")) &&
           CCSP != QLatin1String("26") && CCSP != QLatin1String("37");
}
bool operacao34(const ContextoEscolha& c)
{
    return c.OPFISCAL_CLIENTE == 3 || c.OPFISCAL_CLIENTE == 4;
}
bool conta316(const QString& CCSP)
{
    return CCSP == QLatin1String("316") || CCSP == QLatin1String("416");
}
// Whether the strict rules' purchase-order rule looks at the marked units.
bool ordemEstrita(const ContextoEscolha& c, const QString& CCSP)
{
    if (!estritas(c, CCSP)) return false;
    if (!operacao34(c)) return c.SIT_ITEM == QLatin1String("OK") && !conta316(CCSP);
    // In operations 3 and 4, accounts 316 and 416 need the order only when LBLIBM is yes: 316 with
    // LBLIBM "N" gives false, while account 100 gives true whatever LBLIBM holds.
    return !conta316(CCSP) || c.LBLIBM == SIM || c.LBLIBM == QLatin1String("S");
}

class Regras {
public:
    Regras(std::vector<QStringList>& linhas, int clicada, const ContextoEscolha& c, EstadoEscolha& e)
        : linhas_(linhas), clicada_(clicada), c_(c), e_(e)
    {
    }

    void aplicar()
    {
        // The order matters: contaServico writes the LBLCCSP that estritas reads, statusDevolucao
        // writes the LBLStDev used by the two rules after it, and tipoRestricao, coming last,
        // overwrites the order labels. A refusal skips the remaining rules.
        contaServico();
        relacaoEntrada();
        statusDevolucao();
        if (estritas(c_, e_.LBLCCSP)) regrasEstritas();
        tipoRestricao();
    }

private:
    static QString cel(const QStringList& l, int c) { return c < l.size() ? l[c] : QString(); }
    std::vector<const QStringList*> marcadas() const
    {
        // Rows come in list order, so the first marked row of a rule is the topmost, not the first
        // clicked. The pointers go into linhas_ and hold while no row is added or removed;
        // clearing a mark does not move them.
        std::vector<const QStringList*> r;
        for (const QStringList& l : linhas_)
            if (cel(l, C_MARCA) == SIM) r.push_back(&l);
        return r;
    }
    // Takes the click back and leaves the other marks alone. It needs a valid index and a first
    // cell, both ensured by ESCOLHER_MATERIAL. After an unmarking click the cell is already empty.
    void desmarcar() { linhas_[static_cast<size_t>(clicada_)][C_MARCA].clear(); }
    [[noreturn]] static void recusar(const QString& mensagem) { throw Recusa{mensagem}; }
    // The unit a refusal is about, after the rule's own text.
    static QString unidade(const QStringList& l)
    {
        return QStringLiteral(" - A ORDEM DE SERVIÇO NR >> %1 (CTRL INTERNO >> %2)")
            .arg(cel(l, C_NR_OS), cel(l, C_CTRLI));
    }
    // The refusal of a unit that cannot leave with the marked ones: each kind of unit leaves in a
    // protocol of its own.
    [[noreturn]] static void recusarMistura(const char* regra, const QStringList& l, const QString& deste,
                                            const QString& daMarcadas, const char* oQue)
    {
        // oQue holds two wordings split by '|': "DA CONTA DE SERVIÇO|CONTA" puts the first in %1
        // and the second in %4. A single arg call fills them in one pass, so a % inside a cell's
        // text is not taken for a marker.
        recusar(QString::fromUtf8(regra) + unidade(l) +
                QStringLiteral(" É %1 >> %2 E AS MARCADAS %1 >> %3 ,POR FAVOR ENVIE AS UNIDADES DE CADA %4 EM SEU "
                               "PROPRIO PROTOCOLO RMX")
                    .arg(QString::fromUtf8(oQue).section('|', 0, 0), deste, daMarcadas,
                         QString::fromUtf8(oQue).section('|', 1)));
    }

    void contaServico()
    {
        bool primeira = true;
        for (const QStringList* l : marcadas()) {
            if (primeira) e_.LBLCCSP = cel(*l, C_CCSP);
            else if (cel(*l, C_CCSP) != e_.LBLCCSP) {
                desmarcar();
                e_.BTCONFIRMAR = false;
                recusarMistura("SELECIONE PRODUTOS ,SOMENTE DE MESMA CONTA ", *l, cel(*l, C_CCSP), e_.LBLCCSP,
                               "DA CONTA DE SERVIÇO|CONTA");
            }
            primeira = false;
            e_.LBLCODPROD = cel(*l, C_CODPROD);
        }
    }

    void relacaoEntrada()
    {
        e_.LBLIDpRNF.clear();
        for (const QStringList* l : marcadas()) {
            e_.LBLIDpRNF = cel(*l, C_IDpRNF);
            if (e_.LBLIDpRNF.isEmpty()) {
                desmarcar();
                e_.BTCONFIRMAR = false;
                recusar(
                    QStringLiteral("POR FAVOR INFORME AO SUPERVISOR ,O ITEM DO PEDIDO NAO POSSUI RELAÇÃO DE ENTRADA DA "
                                   "TABELA RELNOTA ,INFORME AO SUPERVISOR >> O PRODUTO >>") +
                    cel(*l, C_NOME) + QStringLiteral(" PN CLIENTE ") + cel(*l, C_CODIGO) +
                    QStringLiteral(" NOTA ENTRADA >> ") + cel(*l, C_NFE) + unidade(*l) +
                    QStringLiteral(" NÃO PODE SEGUIR SEM ELA ,DESMARQUE-A PARA ENVIAR AS DEMAIS"));
            }
        }
    }

    void statusDevolucao()
    {
        const auto semStdev = [](const QStringList& l) {
            return QStringLiteral(
                       " INFORME AO SUPERVISOR DO SISTEMA QUE O ITEM SELECIONADO NÃO CAPTUROU O STdev DA ORDEM DE "
                       "SERVIÇO") +
                   unidade(l) + QStringLiteral(" ,DESMARQUE-A PARA ENVIAR AS DEMAIS");
        };
        e_.LBLStDev = VER;
        for (const QStringList* l : marcadas()) {
            const QString stdev = cel(*l, C_STDEV);
            if (e_.LBLStDev == VER) {
                e_.LBLStDev = stdev;
                // The mark stays on here, unlike in the mixed-status case below; the message asks
                // the user to clear it.
                if (stdev.isEmpty()) {
                    e_.BTCONFIRMAR = false;
                    recusar(semStdev(*l));
                }
            } else if (stdev.isEmpty()) {
                e_.BTCONFIRMAR = false;
                recusar(semStdev(*l));
            } else if (stdev != e_.LBLStDev) {
                desmarcar();
                const QString marcadas = e_.LBLStDev;
                e_.LBLStDev.clear();
                e_.BTCONFIRMAR = false;
                recusarMistura("SELECIONE SOMENTE PEÇAS COM O MESMO STATUS DE DEVOLUÇÃO ", *l, stdev, marcadas,
                               "DO STATUS DE DEVOLUÇÃO|STATUS DE DEVOLUÇÃO");
            }
        }
    }

    // Products are compared by C_CODPROD, but the message quotes the PN of each. rotulo refers to
    // a label of e_, so it is written even when the rule refuses.
    void mesmoProduto(QString& rotulo, bool limparPn)
    {
        rotulo.clear();
        bool primeira = true;
        QString pn;
        for (const QStringList* l : marcadas()) {
            if (primeira) {
                rotulo = cel(*l, C_CODPROD);
                pn = cel(*l, C_PN);
            } else if (cel(*l, C_CODPROD) != rotulo) {
                desmarcar();
                if (limparPn) e_.TXTPN_CLIENTE.clear();
                recusarMistura("POR FAVOR SELECIONE ITEMS SOMENTE COM O MESMO PN CLIENTE", *l, cel(*l, C_PN), pn,
                               "DO PN CLIENTE|PN CLIENTE");
            }
            primeira = false;
            if (limparPn) e_.TXTPN_CLIENTE = cel(linhas_[static_cast<size_t>(clicada_)], C_PN);
        }
    }

    void regrasEstritas()
    {
        const bool ordem = ordemEstrita(c_, e_.LBLCCSP);
        if (!operacao34(c_)) {
            if (c_.SIT_ITEM != QLatin1String("OK")) return;
            try {
                // LBLCODIGOSEL is only working space for the comparison: it is emptied on refusal
                // and on success alike, and the rethrow lets the refusal reach ESCOLHER_MATERIAL.
                mesmoProduto(e_.LBLCODIGOSEL, false);
            } catch (const Recusa&) {
                e_.LBLCODIGOSEL.clear();
                throw;
            }
            e_.LBLCODIGOSEL.clear();
            if (ordem) ordemCompra([](const QStringList&) { return true; }, false);
            return;
        }
        mesmoProduto(e_.LBLCODPROD, true);
        const auto stdev = plataforma::regras::inteiro(e_.LBLStDev);
        // When ordem is false no unit takes part, but the call still resets LBLORDEMCOMPRA to VER.
        // The exemption for units without an order needs status 8 and an account other than 316
        // and 416.
        ordemCompra([ordem](const QStringList&) { return ordem; }, !conta316(e_.LBLCCSP) && stdev && *stdev == 8);
    }

    // The purchase-order rule on the marked units that take part; `isentaSemOrdem`: a unit without
    // an order is let through while no order has been seen.
    template <class Participa>
    void ordemCompra(Participa participa, bool isentaSemOrdem)
    {
        e_.LBLORDEMCOMPRA = VER;
        for (const QStringList* l : marcadas()) {
            if (!participa(*l)) continue;
            const QString ordem = cel(*l, C_ORDEM);
            if (ordem.isEmpty()) {
                // Position decides: with the exemption, the orders "" and "A" down the list pass
                // and the label takes "A", while "A" and then "" is refused at the second unit.
                if (isentaSemOrdem && e_.LBLORDEMCOMPRA == VER) continue;
                desmarcar();
                e_.LBLORDEMCOMPRA.clear();
                e_.BTCONFIRMAR = false;
                recusar(QStringLiteral("POR FAVOR VERIFIQUE ,ESTA SEM ORDEM DE COMPRA ASSOCIADA ") + unidade(*l) +
                        QStringLiteral(" NÃO PODE SEGUIR SEM A ORDEM DE COMPRA DO CLIENTE ,DESMARQUE-A PARA ENVIAR AS "
                                       "DEMAIS"));
            }
            if (e_.LBLORDEMCOMPRA == VER) {
                e_.LBLORDEMCOMPRA = ordem;
                e_.LBLNR_OCC = cel(*l, C_NR_OCC);
                e_.LBLLSTR = cel(*l, C_LSTR);
            } else if (ordem != e_.LBLORDEMCOMPRA) {
                desmarcar();
                const QString marcadas = e_.LBLORDEMCOMPRA;
                e_.LBLORDEMCOMPRA.clear();
                e_.LBLNR_OCC.clear();
                e_.LBLVEMIBM.clear();
                e_.LBLLSTR.clear();
                e_.BTCONFIRMAR = false;
                recusarMistura("SELECIONE PRODUTOS ,SOMENTE DE MESMA ORDEM DE COMPRA ", *l, ordem, marcadas,
                               "DA ORDEM DE COMPRA|ORDEM DE COMPRA");
            }
        }
    }

    void tipoRestricao()
    {
        if (c_.SIT_ITEM == QLatin1String("OK") || c_.SIT_ITEM == QLatin1String("SEM GARANTIA")) return;
        bool primeira = true;
        for (const QStringList* l : marcadas()) {
            if (primeira) e_.LBLRSTR = cel(*l, C_RSTR);
            else if (cel(*l, C_RSTR) != e_.LBLRSTR) {
                desmarcar();
                e_.BTCONFIRMAR = false;
                recusarMistura("SELECIONE PRODUTOS ,SOMENTE DE MESMA RSTR-MESMO TIPO DE DIVERGENCIA ", *l,
                               cel(*l, C_RSTR), e_.LBLRSTR, "DO TIPO DE DIVERGENCIA|TIPO DE DIVERGENCIA");
            }
            primeira = false;
            // Orders are not compared here: the last marked row's order replaces what ordemCompra
            // left, and may be empty.
            e_.LBLORDEMCOMPRA = cel(*l, C_ORDEM);
            e_.LBLNR_OCC = cel(*l, C_NR_OCC);
        }
        if (e_.LBLStDev.isEmpty() || e_.LBLStDev == VER) e_.LBLStDev = QStringLiteral("0");
    }

    std::vector<QStringList>& linhas_;
    int clicada_;
    const ContextoEscolha& c_;
    EstadoEscolha& e_;
};

}  // namespace

ResultadoEscolha ESCOLHER_MATERIAL(std::vector<QStringList>& linhas, int clicada, const ContextoEscolha& c,
                                   EstadoEscolha& e)
{
    ResultadoEscolha r;
    // A click outside the send step or off the list returns an empty result and changes nothing.
    // The two checks after it also precede the toggle, so their messages leave the mark as it was.
    if (c.LBLPSE != PSE_ENVIAR_EMBALAGEM.texto() || clicada < 0 || clicada >= static_cast<int>(linhas.size())) return r;
    if (c.LBLCRS.isEmpty()) {
        r.mensagem = QStringLiteral("POR FAVOR SELECIONE A RAZAO SOCIAL PARA DAR INICIO AO PROTOCOLO RMX");
        return r;
    }
    if (c.TXTNR_NFE.isEmpty()) {
        r.mensagem = QStringLiteral("POR FAVOR SELECIONE A NOTA FISCAL DE ENTRADA PARA DAR INICIO AO PROTOCOLO RMX");
        return r;
    }
    // A row without cells gets an empty first one, since the toggle here and desmarcar both index
    // it directly.
    QStringList& clicadaLinha = linhas[static_cast<size_t>(clicada)];
    while (clicadaLinha.size() <= C_MARCA) clicadaLinha << QString();
    // Any text in the cell counts as marked for the toggle, but the rules and the count accept
    // only SIM.
    if (!clicadaLinha[C_MARCA].isEmpty()) {
        clicadaLinha[C_MARCA].clear();
        // Goes off even if other rows remain marked; only the count for ENVIAR below turns it on
        // again. Unmarking one of three then leaves 2 marked and BTCONFIRMAR true.
        e.BTCONFIRMAR = false;
    } else {
        clicadaLinha[C_MARCA] = SIM;
        e.BTCONFIRMAR = true;
    }
    try {
        Regras(linhas, clicada, c, e).aplicar();
    } catch (const Recusa& recusa) {
        r.mensagem = recusa.mensagem;
        return r;
    }
    if (c.LBLPROCESSO == QLatin1String("ENVIAR")) {
        for (const QStringList& l : linhas)
            if (!l.isEmpty() && l[C_MARCA] == SIM) ++r.marcados;
        r.contou = true;
        e.BTCONFIRMAR = r.marcados >= 1;
    }
    return r;
}

bool ESCOLHA_TOMA_ORDEM_DE_COMPRA(const ContextoEscolha& c, const QString& CCSP)
{
    // Mirrors the rules that write an order to LBLORDEMCOMPRA: tipoRestricao does so for statuses
    // other than these two, so a change to its statuses has to be repeated here. SEM GARANTIA
    // fails estritas and gives false.
    if (c.SIT_ITEM != QLatin1String("OK") && c.SIT_ITEM != QLatin1String("SEM GARANTIA")) return true;
    return ordemEstrita(c, CCSP);
}

bool PODE_SEGUIR_COM_AS_MARCADAS(const LinhasRmx& linhas, int linha, const ContextoEscolha& c)
{
    // only a send chooses its material
    if (c.LBLPSE != PSE_ENVIAR_EMBALAGEM.texto() || linha < 0 || linha >= static_cast<int>(linhas.size()) ||
        linhas[static_cast<size_t>(linha)].celula(C_MARCA) == SIM)
        return false;
    // the click tried on a copy: nothing is marked
    LinhasRmx copia = linhas;
    // A blank state is enough: the click marks its row, so at least one marked row writes LBLCCSP
    // and LBLStDev before a later rule reads them.
    EstadoEscolha estado;
    return ESCOLHER_MATERIAL(copia, linha, c, estado).mensagem.isEmpty();
}

ResultadoEscolha ESCOLHER_MATERIAL(LinhasRmx& linhas, int clicada, const ContextoEscolha& c, EstadoEscolha& e)
{
    std::vector<QStringList> celulas;
    celulas.reserve(linhas.size());
    for (const LinhaRmx& l : linhas) celulas.push_back(l.textos);
    const ResultadoEscolha r = ESCOLHER_MATERIAL(celulas, clicada, c, e);
    // The texts go back even after a refusal, because the toggle and the rules change marks only
    // in the copies. Index i still matches, as the rules add and remove no rows.
    for (size_t i = 0; i < linhas.size(); ++i) linhas[i].textos = std::move(celulas[i]);
    return r;
}

LinhasRmx UNIDADES_ESCOLHIDAS(const LinhasRmx& material)
{
    LinhasRmx r;
    for (const LinhaRmx& m : material) {
        if (!MARCADA(m)) continue;
        LinhaRmx l;
        // Column 0 held the mark and now gets the unit's position among the chosen: marks on the
        // second and fifth rows become 1 and 2.
        l.definir(0, QString::number(static_cast<long long>(r.size()) + 1));
        // Stops at column 36 or at the row's width, whichever comes first, so a row of 10 cells
        // gives columns 1 to 9. Within that range ETIQUETA gets MARCA_SIM whatever it held.
        for (int c = 1; c <= 36 && c < m.textos.size(); ++c)
            l.definir(c, c == coluna_unidade::ETIQUETA ? MARCA_SIM : m.celula(c));
        r.push_back(std::move(l));
    }
    return r;
}

}  // namespace billing
