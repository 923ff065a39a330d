// The shipment billing screen's checks, the confirmation of the marked units and the delivery
// type that opens the conclusion.

#include "FATLOG_FRMFATSERV_RMX.h"
#include "codigos.h"

#include "conferencia_rmx.h"

#include "conclusao_rmx.h"

#include "core/consultas.h"
#include "core/log_sessao.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "services/relatorio.h"
#include "services/combos.h"
#include "services/portoes.h"
#include "services/protocolo_rmx.h"

#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace billing {

namespace {

// The refusal rules return their text, style and title as a value and leave the showing to the
// caller, so each check branch can call this and then return false.
void mostrar(const RecusaRmx& r)
{
    mensagem(r.texto, r.estilo, r.titulo);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Checks

void FATLOG_FRMFATSERV_RMX::CONSISTE()
{
    // The result travels through G_VER, not a return value: "VER" means refused, empty means
    // accepted, and callers test it right after the call. It is emptied first so that an earlier
    // refusal cannot stop a later step. The action word picks the branch, the first match wins,
    // and a word matching none of the four is accepted without a check.
    trap("L-0243-00007", "CONSISTE", [this] {
        G_VER.clear();
        bool passou = true;
        if (acaoEh("SEL")) passou = consistirProtocolo();
        else if (acaoEh("INFORMAR")) passou = consistirConfirmacao();
        else if (acaoEh("CONCLUIR")) passou = consistirConclusao();
        else if (acaoEh("ESTORNAR")) passou = consistirEstorno();
        if (!passou) G_VER = QStringLiteral("VER");
    });
}

// Accepts the typed protocol number for the process in LBLPSE. The number is copied to LBLRMX
// before it is checked, because BtSalvar_Click later takes the key from that label; a refused
// number therefore stays there too.
bool FATLOG_FRMFATSERV_RMX::consistirProtocolo()
{
    LBLRMX->setText(TXTRMX->text());
    if (LBLRMX->text().isEmpty()) {
        mostrar(
            recusaValidacao("183", QStringLiteral("O Parametro de Pesquisa  Protocolo RMX não Foi Informado * "
                                                  "Parametro Obrigatorio,Por Favor Informe o Parametro Solicitada")));
        return false;
    }
    // a protocol key is a 32-bit number: any other text is a protocol that does not exist
    const auto rmx = services::portoes::inteiro32(LBLRMX->text());
    // The digit filter of TXTRMX_KeyPress does not limit the length: 9999999999 is all digits but
    // exceeds 2147483647, so it ends here with the "not found" message. The return also guards the
    // dereference of rmx below.
    if (!rmx) {
        mensagem(services::portoes::naoLocalizado(QStringLiteral("RMX")), INFORMACAO);
        return false;
    }
    return services::VALIDAR_RMX_PROCESSO(codigoOuZero(LBLPSE->text()), *rmx);
}

// Gathers in one value what the confirmation rules judge, so that they need no access to the
// controls.
ConfirmacaoRmx FATLOG_FRMFATSERV_RMX::confirmacao() const
{
    // The values are matched to the fields by position, and nearly all are strings, so two of them
    // swapped would still compile. Keep this order in step with ConfirmacaoRmx. The cast on the
    // count is needed because braces reject an unsigned size narrowed to long long.
    ConfirmacaoRmx c{LBLIDtRS->text(),
                     V.TFC_CLIENTE,
                     V.TENF_CLIENTE,
                     LBLIBM->text(),
                     LBLCCSP->text(),
                     CMBSITITEM->text(),
                     LBLNR_OCC->text(),
                     LBLStDev->text(),
                     LBLRSTR->text(),
                     LBLQTDEMBALA->text(),
                     static_cast<long long>(marcadas().size())};
    // the full-invoice rule counts the invoice's units, not the rows a search filter left listed
    QStringList marcadasOs, listadas;
    // Two lists are built: the service orders of the marked rows, and those of every row now
    // listed, marked or not. The rule can then tell a unit left unmarked from one that a search
    // filter keeps out of the list.
    for (const UnidadeMarcada& u : marcadas()) marcadasOs << u.NR_OS;
    for (const LinhaRmx& l : dados_) listadas << l.celula(coluna_unidade::NR_OS);
    c.linhas = LISTAR_UNIDADES_DA_NOTA(filtroMaterial(), marcadasOs);
    c.listadas = listadas;
    // The units not yet released are read for a customer billed by full invoice ("F"); for any
    // other value the field keeps its initial state.
    if (V.TENF_CLIENTE == QLatin1String("F"))
        c.naoLiberadas = UNIDADES_DA_NOTA_NAO_LIBERADAS(filtroMaterial(), LBLCCSP->text(), LBLStDev->text());
    c.escolha = contextoEscolha();
    return c;
}

// Reads the rows kept in dados_, not the grid's cells, and builds the list anew on each call. The
// true argument asks for marked rows; the conclusion passes false with unidades_, whose rows are
// already the units of the send.
std::vector<UnidadeMarcada> FATLOG_FRMFATSERV_RMX::marcadas() const
{
    return UNIDADES_DA_LISTA(dados_, true);
}

// The checks run from the cheapest to the ones that read the records again, and the first refusal
// ends them, so the user sees one message at a time. Besides answering yes or no, the last part
// fills labels and form values that the following steps read.
bool FATLOG_FRMFATSERV_RMX::consistirConfirmacao()
{
    const ConfirmacaoRmx c = confirmacao();
    if (const auto r = RECUSA_TIPO_FATURAMENTO(c)) {
        mostrar(*r);
        return false;
    }
    if (!services::AVISAR_CAMPO_OBRIGATORIO(*LBLCRS, QStringLiteral("Razão Social"))) return false;
    if (!services::AVISAR_CAMPO_OBRIGATORIO(*TXTNR_NFE, QStringLiteral("Nota Fiscal de Entrada"))) return false;
    // a send of no unit has nothing to confirm
    if (c.marcados == 0) {
        // An empty label stands in for a missing field, so the shared mandatory-field check words
        // this message like the others. Its return value is not needed, since the count has
        // already decided.
        const QLabel nenhum;
        services::AVISAR_CAMPO_OBRIGATORIO(nenhum, QStringLiteral("Itens do Envio"));
        return false;
    }
    if (const auto r = RECUSA_UNIDADES_MARCADAS(c)) {
        mostrar(*r);
        return false;
    }
    // The remaining checks belong to the send; any other process is accepted at this point with
    // its form values untouched.
    if (plataforma::Processo::lido(LBLPSE->text()) != PSE_ENVIAR_EMBALAGEM) return true;
    // a list shown before another workstation shipped some of its marked units
    {
        QStringList ordens;
        for (const UnidadeMarcada& u : marcadas()) ordens << u.NR_OS;
        // RECUSA_UNIDADES_ENVIADAS answers with text about the units already shipped, and an empty
        // text lets the confirmation go on.
        if (const QString enviadas = RECUSA_UNIDADES_ENVIADAS(ordens); !enviadas.isEmpty()) {
            mostrar(recusaEnviadas(enviadas));
            return false;
        }
    }

    RechequeNota e{TXTNR_NFE->text(), LBLIDtRS->text(), LBLCRS->text(),  LBLCCSP->text(),    CMBSITITEM->text(),
                   LBLStDev->text(),  LBLIBM->text(),   LBLLSTR->text(), LBLCODPROD->text(), marcadas()};
    // what an earlier confirmation found for its units is not this one's
    const ValoresRmx vazio;
    // The reset is needed because the recheck's results are optional and are copied below just
    // when present. Without it, a first confirmation that found a parts order would leave "SIM" in
    // TEM_PEDIDO_INSUMO for a second one that found none, and the conclusion would take the wrong
    // labour branch. Copying from a fresh ValoresRmx keeps the defaults in one place.
    V.NR_FISCAL_ENTRADA = vazio.NR_FISCAL_ENTRADA;
    V.RMR_ENTRADA = vazio.RMR_ENTRADA;
    V.NR_OP_REPARO = vazio.NR_OP_REPARO;
    V.TEM_PEDIDO_INSUMO = vazio.TEM_PEDIDO_INSUMO;
    const ResultadoRecheque r = RECHECAR_NOTA_ENTRADA(e);
    // A result that is absent leaves its label as it stands. The results are copied before the
    // refusal is tested, so a refused recheck still leaves on the screen what it found.
    if (r.DT_NFE) MSKDT_NFE->setText(*r.DT_NFE);
    if (r.NR_FISCAL_ENTRADA) V.NR_FISCAL_ENTRADA = *r.NR_FISCAL_ENTRADA;
    if (r.RMR_ENTRADA) V.RMR_ENTRADA = *r.RMR_ENTRADA;
    if (r.CNOP) LBLCNOP->setText(*r.CNOP);
    if (r.PRNF) LBLPRNF->setText(*r.PRNF);
    if (r.OFE) LBLOFE->setText(*r.OFE);
    if (r.NR_OP_REPARO) V.NR_OP_REPARO = *r.NR_OP_REPARO;
    if (r.TEM_PEDIDO_INSUMO) V.TEM_PEDIDO_INSUMO = *r.TEM_PEDIDO_INSUMO;
    if (r.recusa) {
        mostrar(*r.recusa);
        return false;
    }
    return true;
}

// Serves two processes under the same action word: the conclusion of a send and the decision on a
// refused protocol. Any other process is accepted. In the send, stale values are dealt with first,
// then the billing rules, then the transport fields from the general to the particular.
bool FATLOG_FRMFATSERV_RMX::consistirConclusao()
{
    if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ENVIAR_EMBALAGEM) {
        if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBTIPO_ENTREGA, QStringLiteral("Tipo de Entrega do Material"))) {
            // Both tabs are switched before the focus is set, because the delivery type sits on an
            // inner page that may be hidden when the button is pressed.
            TABGERAL->setTab(ABA_PRENOTA);
            TABPRENOTA->setTab(PRENOTA_EMISSAO);
            SetFocus(CMBTIPO_ENTREGA);
            return false;
        }
        const std::vector<UnidadeMarcada> unidades = UNIDADES_DA_LISTA(unidades_, false);
        QStringList ordens;
        for (const UnidadeMarcada& u : unidades) ordens << u.NR_OS;
        // a unit whose billed values changed since the items were staged (valued, valued otherwise,
        // no longer valued), or a modality chosen since that takes the freight on or off the note:
        // staged again, the new values are shown before anything is written. The unit of work
        // compares the values again under their lock; this read tells a change already made
        // before the checks below read the staged totals.
        const bool valoresMudaram = !UNIDADES_REVALORADAS(V.FATURAMENTO_NO_PREPARO, false).isEmpty();
        // Compares whether the freight belongs on the note now with what held at staging. If the
        // items were staged without freight and the modality now puts it on, true differs from
        // false and they are staged again. An empty modality is not a change; the mandatory check
        // further down asks for it.
        const bool freteMudou = !LBLMODFRETE->text().isEmpty() &&
                                FRETE_NA_NOTA(LBLMODFRETE->text(), LBLcFRETE->text()) != V.FRETE_NA_NOTA_NO_PREPARO;
        // The conclusion is refused even though the staging is refreshed here, so the user sees
        // the new totals before pressing the button again.
        if (valoresMudaram || freteMudou) {
            mostrarPrenotaAtualizada();
            return false;
        }
        // the units' service as the service billing program has valued it
        const std::vector<UnidadeValorada> valoracao = VALORACAO_DAS_UNIDADES(unidades);
        const ConclusaoEnvio c{LBLOFE->text(),
                               LBLPRNF->text(),
                               LBLStDev->text(),
                               legenda(QStringLiteral("LBLvRECEITA")),
                               LBLQTD_IPRNF->text(),
                               legenda(QStringLiteral("LBLvTotFat")),
                               ordens,
                               valoracao};
        // The rule judges the totals as the captions show them, together with the units' current
        // valuation. It must therefore stay after the stale-value test, or it would judge figures
        // about to be replaced.
        if (const auto r = RECUSA_CONCLUSAO_ENVIO(c)) {
            mostrar(*r);
            return false;
        }
        // The list checks take the combo together with the hidden label holding its code. On
        // refusal the combo is enabled again, since the user could not answer the message with a
        // disabled list.
        if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBMODALIDADE_FRETE, *LBLMODFRETE,
                                                      QStringLiteral("Modalidade de Frete"))) {
            CMBMODALIDADE_FRETE->setEnabled(true);
            setTabIndex(CMBMODALIDADE_FRETE, 0);
            // the page where the modality is chosen
            TABGERAL->setTab(ABA_TRANSPORTE);
            return false;
        }
        if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBTIPO_CTRLS, *LBLIDtCTRLS,
                                                      QStringLiteral("Tipo de Ctrle de Saida"))) {
            CMBTIPO_CTRLS->setEnabled(true);
            setTabIndex(CMBTIPO_CTRLS, 0);
            return false;
        }
        // The no-freight modality ends the checks here, so freight name, value and carrier are not
        // asked for. The exit control is checked earlier and is required even without freight.
        if (plataforma::Codigo::lido(LBLMODFRETE->text()) == MODFRETE_SEM_FRETE) return true;
        if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBNOME_FRETE, *LBLcFRETE, QStringLiteral("Nome do Frete"))) {
            CMBNOME_FRETE->setEnabled(true);
            setTabIndex(CMBNOME_FRETE, 0);
            return false;
        }
        // These two freight names are the ones that demand a value and a carrier, and they are
        // compared by their exact text: a name changed in the list would slip past both demands.
        // For example, "ENTREGA C/FRETE-TRANSPORTADORA" with a zero total is refused below, while
        // with a total of 35,00 it goes on to the carrier check.
        if (CMBNOME_FRETE->text() != QLatin1String("ENTREGA C/FRETE-INCLUSO N.FISCAL") &&
            CMBNOME_FRETE->text() != QLatin1String("ENTREGA C/FRETE-TRANSPORTADORA"))
            return true;
        // the shipment's freight total; the freight is chosen again through its name
        if (valorMoeda(legenda(QStringLiteral("LBLvTotFRETE"))).zero()) {
            mensagem(QStringLiteral("Informação Obrigatoria Ausente !! Valor do Frete !! não Foi Informado * "
                                    "Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                     EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 005\""));
            SetFocus(CMBNOME_FRETE);
            return false;
        }
        return services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*LBLTRANSPORTADORA, *LBLcTP,
                                                        QStringLiteral("Nome da Transportadora"));
    }
    // The refused protocol needs both the decision and its written observations, and the focus
    // goes to whichever is missing first.
    if (plataforma::Processo::lido(LBLPSE->text()) == PSE_RMX_RECUSADO) {
        if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBRECUSA, QStringLiteral("Situação da Recusa"))) {
            SetFocus(CMBRECUSA);
            return false;
        }
        if (!services::AVISAR_CAMPO_OBRIGATORIO(*TXTOBS_RECUSA,
                                                QStringLiteral("Preenchimento das Observaçoes Da Recusa"))) {
            SetFocus(TXTOBS_RECUSA);
            return false;
        }
    }
    return true;
}

// Reached from the conclusion's check and from gravarPasso after a rollback, in both cases outside
// the unit of work. The items are loaded before the texts and the page change, so the totals are
// current when the message appears. The false argument leaves out the missing-restriction message.
void FATLOG_FRMFATSERV_RMX::mostrarPrenotaAtualizada()
{
    CARREGAR_GRIDPEDIDO();
    gerarDadosAdicionais(false);
    TABGERAL->setTab(ABA_TOTAL_FISCAL);
    mensagem(MSG_PRENOTA_ATUALIZADA, OK_SOMENTE | INFORMACAO, QStringLiteral("ATENÇÃO"));
}

// A reversal needs both the listed reason and a free-text justification; the reason is tested
// first and each refusal points to its own field.
bool FATLOG_FRMFATSERV_RMX::consistirEstorno()
{
    if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBJUSTIFICATIVA, QStringLiteral("Motivo do Estorno"))) {
        setTabIndex(CMBJUSTIFICATIVA, 0);
        return false;
    }
    if (!services::AVISAR_CAMPO_OBRIGATORIO(*TXTJUSTIFICATIVA, QStringLiteral("Justificativa do Estorno"))) {
        SetFocus(TXTJUSTIFICATIVA);
        return false;
    }
    return true;
}

void FATLOG_FRMFATSERV_RMX::CMBTIPO_ENTREGA_Click()
{
    trap("L-0243-00067", "CMBTIPO_ENTREGA_Click ", [this] {
        // An emptied combo must not open the conclusion, so the code, the action word and the
        // button stay as they were.
        if (CMBTIPO_ENTREGA->text().isEmpty()) return;
        V.CODIGO_TIPO_ENTREGA =
            core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPO_ENTREGA, QStringLiteral("ztr_protocolo_envio_tipoentrega"),
                                          QStringLiteral("TIPO_ENTREGA"), QStringLiteral("IDtENTREGA"));
        // BtConcluir_Click calls CONSISTE without writing an action word of its own, so it is this
        // word that leads it to consistirConclusao. Without it, the checks of the conclusion would
        // not be the ones run.
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        BtConcluir->show();
        LBLAJUDA->setText(AJUDA_CONCLUSAO_RMX(true));
    });
}

// ---------------------------------------------------------------------------------------------
// Confirmation

void FATLOG_FRMFATSERV_RMX::BTCONFIRMAR_Click()
{
    // The action word has to be written before CONSISTE, which chooses its branch by it. The
    // screen moves on to "GERAR" just when G_VER comes back without "VER".
    trap("L-0243-00111", "BTCONFIRMAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        irPara("GERAR");
    });
}

}  // namespace billing

namespace billing {

// ---------------------------------------------------------------------------------------------
// The writers

const QStringList& FATLOG_FRMFATSERV_RMX::ESCRITORES()
{
    // The list is built on the first call and shared by reference afterwards. A new writer needs
    // its name here as well as a member of the same name, and its place in the list does not set
    // when it runs.
    static const QStringList nomes = {"GRAVAR_DEREC_RMX",
                                      "GRAVAR_DEREC_RMX_RELDADOS",
                                      "GRAVAR_DEREC_RMX_SERV",
                                      "GRAVAR_DEREC_RMX_POSICAO",
                                      "GRAVAR_FISCAL_ARQLF",
                                      "GRAVAR_FISCAL_ARQLF_RFE_PRNF",
                                      "GRAVAR_FISCAL_ARQLF_REFERENCIA",
                                      "GRAVAR_FISCAL_ARQLF_TRANSP",
                                      "GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS",
                                      "GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR",
                                      "GRAVAR_FISCAL_ARQLF_TRANSP_VOL",
                                      "GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES",
                                      "GRAVAR_FISCAL_ARQLF_RELNOTA",
                                      "GRAVAR_FATLOG_FATFISCAL",
                                      "GRAVAR_FATLOG_FATFISCAL_RELFAT",
                                      "CANCELAR_FATLOG_FATFISCAL",
                                      "GRAVAR_OS_ARQUIVO_POSICAO",
                                      "GRAVAR_OS_DISPONIVEL",
                                      "GRAVAR_FISCAL_LFRELRETORNO",
                                      "GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE",
                                      "GRAVAR_IND_INSUMOS",
                                      "GRAVAR_IND_MAODEOBRA",
                                      "GRAVAR_REG_ESTORNO",
                                      "GRAVAR_FLUXO_TRABALHO"};
    return nomes;
}

void FATLOG_FRMFATSERV_RMX::escrever(const char* nome)
{
    const auto it = escritores.find(QString::fromLatin1(nome));
    // A misspelled name throws, so a step cannot quietly commit with one record left out.
    if (it == escritores.end()) throw std::logic_error(std::string("shipment writer not declared: ") + nome);
    // A declared name holding an empty function is passed over, because calling an empty
    // std::function would throw.
    if (it->second) it->second();
}

// ---------------------------------------------------------------------------------------------
// Status, conclusion, abandonment

void FATLOG_FRMFATSERV_RMX::ATUALIZAR_STATUS_MERIDANO()
{
    trap("L-0243-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        // The status depends on the current action word as well as the labels, so the word must be
        // set first. When the rule gives no status for the combination, LBLSPS_NEW keeps the
        // previous one.
        const EntradaStatus e{acao(),      LBLPSE->text(),  LBLCCSP->text(), CMBRECUSA->text(), V.FATURAR,
                              V.SIGLA_TFC, LBLPRNF->text(), LBLIBM->text(),  LBLOFE->text(),    V.OPFISCAL_CLIENTE};
        if (const auto status = STATUS_MERIDANO(e)) definirLegenda(QStringLiteral("LBLSPS_NEW"), *status);
    });
}

// Runs the writers as one unit and returns true once they are written. The parameter's trailing
// underscore keeps it apart from the member map of the same name.
bool FATLOG_FRMFATSERV_RMX::gravarPasso(const std::function<void()>& escritores_)
{
    // the keys the writers hand on: a step that is rolled back leaves the screen as it was
    Rotulo* const chaves[] = {LBLRMX, LBLNR_FISCAL, LBLNR_FAT, LBLNR_INS, LBLIDtransp, LBLIDVolume};
    // The saved texts are matched to the labels by index, so a label added to chaves is restored
    // without further change. A key label that a writer fills but that is missing from chaves
    // would keep its new text after a rollback.
    QStringList antes;
    for (Rotulo* r : chaves) antes << r->text();
    avisosPendentes.clear();
    bool gravado = false;
    bool desatualizada = false;
    // The stale pre-note is caught by its type, to tell it from an ordinary failure. gravado is
    // still false in that case, so both take the same path below, and just the stale one stages
    // the items again.
    try {
        gravado = core::PASSO_GUARDADO(escritores_);
    } catch (const PrenotaDesatualizada&) {
        desatualizada = true;
    }
    if (!gravado) {
        // If LBLRMX was empty and a writer put 5120 in it before a later writer failed, it becomes
        // empty again; otherwise the screen would go on with the key of a record that was rolled
        // back. This comes before the new staging, which then works with the restored labels.
        for (int i = 0; i < antes.size(); ++i) chaves[i]->setText(antes[i]);
        avisosPendentes.clear();
        // rolled back: the items are staged again with the values as they stand, and shown
        if (desatualizada) mostrarPrenotaAtualizada();
        return false;
    }
    // what the writers had to tell, once their records are written
    const QStringList avisos = avisosPendentes;
    // The pending list is emptied before the first message opens, and the loop runs over the copy,
    // so nothing that touches the list while a message is up can disturb it.
    avisosPendentes.clear();
    for (const QString& a : avisos) mensagem(a);
    return true;
}

// The word is written first because the status rule reads it. The word stays in LBLPROCESSO after
// the call and is the current action for whatever runs next.
void FATLOG_FRMFATSERV_RMX::passo(const char* palavra)
{
    LBLPROCESSO->setText(QString::fromLatin1(palavra));
    ATUALIZAR_STATUS_MERIDANO();
}

void FATLOG_FRMFATSERV_RMX::BtConcluir_Click()
{
    trap("L-0243-00109", "BtConcluir_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        QStringList ordens;
        for (const UnidadeMarcada& u : UNIDADES_DA_LISTA(unidades_, false)) ordens << u.NR_OS;
        // every record of the shipment or none: the questions and prints come after the commit.
        // The units and their billed values are read again under their locks before anything is
        // written: a unit another workstation shipped, or valued otherwise, since the staging
        // stops the whole conclusion.
        const bool gravado = gravarPasso([&] {
            // Both demands stand before the first writer, so a send that can no longer go ahead
            // stops with nothing written.
            EXIGIR_UNIDADES_PARA_ENVIO(ordens);
            EXIGIR_VALORES_DO_PREPARO(V.FATURAMENTO_NO_PREPARO);
            ATUALIZAR_STATUS_MERIDANO();
            // The order matters, since writers hand keys to later ones through labels such as
            // LBLRMX and LBLNR_FISCAL. The same writers also serve BtSalvar_Click, so a change to
            // one must hold for a new shipment and for a refused protocol.
            for (const char* n :
                 {"GRAVAR_DEREC_RMX", "GRAVAR_DEREC_RMX_RELDADOS", "GRAVAR_DEREC_RMX_SERV", "GRAVAR_DEREC_RMX_POSICAO",
                  "GRAVAR_FISCAL_ARQLF", "GRAVAR_FISCAL_ARQLF_RFE_PRNF", "GRAVAR_FISCAL_ARQLF_REFERENCIA",
                  "GRAVAR_FISCAL_ARQLF_TRANSP", "GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS",
                  "GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR", "GRAVAR_FISCAL_ARQLF_TRANSP_VOL"})
                escrever(n);
            // The seals record belongs to grouped packing; the other packing kinds go without it.
            if (plataforma::Codigo::lido(LBLIDtEMB->text()) == EMBALAGEM_AGRUPADA)
                escrever("GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES");
            // The billing writers run under their own action word and status. The temporary byte
            // array lives until the whole statement ends, so the pointer stays valid while passo
            // copies it.
            passo(PALAVRA_FATURAMENTO(LBLPRNF->text(), LBLStDev->text()).toLatin1().constData());
            escrever("GRAVAR_FATLOG_FATFISCAL");
            escrever("GRAVAR_FATLOG_FATFISCAL_RELFAT");
            // Two steps in a row are not redundant: where the rule gives no status for the second
            // word, the one set under "CONCLUIR" stands.
            passo("CONCLUIR");
            // the units' position stores the status of each unit of the send
            passo("AT.ESPECIFICO");
            escrever("GRAVAR_OS_ARQUIVO_POSICAO");
            escrever("GRAVAR_OS_DISPONIVEL");
            escrever("GRAVAR_FISCAL_LFRELRETORNO");
            if (!LBLNR_OCC->text().isEmpty()) escrever("GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE");
            if (TEM_MAODEOBRA(LBLOFE->text(), LBLPRNF->text(), LBLStDev->text())) {
                // With a parts order, the parts are recorded before the industry grid is loaded.
                // Without one, the labour values are worked out from the receipt total and the
                // item count and kept in V. Both ways meet at the zero test, which leaves out a
                // labour record of no value.
                if (V.TEM_PEDIDO_INSUMO == QStringLiteral("SIM")) {
                    escrever("GRAVAR_IND_INSUMOS");
                    CARREGAR_GRIDPEDIDO_IND();
                } else {
                    const MaoDeObra m =
                        MAODEOBRA_SEM_INSUMOS(legenda(QStringLiteral("LBLvRECEITA")), LBLQTD_IPRNF->text());
                    V.VALOR_INSUMOS = m.insumos;
                    V.VALOR_RECEITA = m.receita;
                    V.VALOR_MAODEOBRA = m.total;
                    V.VALOR_DESCONTO_MAODEOBRA = m.desconto;
                    V.VALOR_UNITARIO_MAODEOBRA = m.unitario;
                }
                if (!V.VALOR_MAODEOBRA.zero()) escrever("GRAVAR_IND_MAODEOBRA");
            }
            escrever("GRAVAR_FLUXO_TRABALHO");
        });
        // gravarPasso has already restored its keys; leaving here keeps a failed conclusion from
        // printing labels or closing the log.
        if (!gravado) return;
        // the user learns the protocol's number before its labels and sheet are printed, and what
        // of a whole invoice still waits for a protocol of its own
        const QString restantes = V.TENF_CLIENTE == QLatin1String("F")
                                      ? MSG_NOTA_CHEIA_RESTANTE(TXTNR_NFE->text(), LISTAR_UNIDADES_DA_NOTA(filtroMaterial(), {}))
                                      : QString();
        // For a full invoice the rest is listed with no marked units and after the commit, so it
        // reflects the shipment just written. Other billing types add nothing to the message.
        mensagem(MSG_RMX_CONCLUIDO(LBLRMX->text(), LBLNR_FISCAL->text()) + restantes);
        imprimir(ETIQUETAS_NA_CONCLUSAO(LBLIDtRMX->text(), LBLCCSP->text(), core::SESSAO().crss()));
        // The log entry is closed with the protocol's number from LBLRMX, so this has to come
        // before BTCANCELAR_Click takes the screen out of the shipment.
        LBLCTRLE->setText(QString::number(
            core::FECHAR_LOG_RMX(LBLnLOG->text().toLongLong(), core::SESSAO().cus(), codigoOuZero(LBLRMX->text()))));
        BTCANCELAR_Click();
    });
}

void FATLOG_FRMFATSERV_RMX::BtAbortar_Click()
{
    trap("L-0243-00113", "BtAbortar_Click", [this] {
        // Any answer other than OK leaves the send as it is. After OK the staged items are removed
        // by their key before the screen starts again.
        if (mensagem(
                QStringLiteral("ATENÇÃO O SEU PROCESSO DE ENVIO DE MATERIAL PARA EMBALAGEM  SERÁ TOTALMENTE EXCLUÍDO"),
                OK_CANCELAR, QStringLiteral("ATENÇÃO")) != RESP_OK)
            return;
        CANCELAR_ITENS_PREPARADOS(legenda(QStringLiteral("LBLIDRMX")));
        LBLCTRLE->setText(
            QString::number(core::FECHAR_LOG(QStringLiteral("FORMULARIO_PSE_RMX"), core::SESSAO().cus())));
        irPara("INICIAR");
    });
}

// ---------------------------------------------------------------------------------------------
// The refused protocol

void FATLOG_FRMFATSERV_RMX::TXTRMX_KeyPress(int& KeyAscii)
{
    // KeyAscii is a reference, so what is written to it goes back to the caller: 'A' (65) lies
    // above '9' (57) and becomes 0, while '7' (55) is kept. Enter runs the check and Backspace
    // returns early, as the digit test would otherwise turn both into 0.
    trap("L-0243-00025", "TXTRMX_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 13) {
            escolherRegistro([this] { CONSISTE(); });
            return;
        }
        if (KeyAscii == 8) {
            V.QTDE_LETRA_P = 0;
            return;
        }
        // a protocol number is digits only
        if (KeyAscii < '0' || KeyAscii > '9') KeyAscii = 0;
    });
}

void FATLOG_FRMFATSERV_RMX::CMBRECUSA_Click()
{
    // Choosing a decision just reveals the save button; the decision and the observations are
    // checked when it is pressed.
    trap("L-0243-00034", "CMBRECUSA_Click", [this] {
        if (!CMBRECUSA->text().isEmpty()) BtSalvar->show();
    });
}

void FATLOG_FRMFATSERV_RMX::BtSalvar_Click()
{
    trap("L-0243-00092", "BtSalvar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        const QString decisao = CMBRECUSA->text();
        // The answer starts as "no", so a decision other than resend or receive, or another
        // process, asks nothing and ends in the cancel below.
        int resposta = RESP_NAO;
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_RMX_RECUSADO &&
            (decisao == RECUSA_RENVIAR || decisao == RECUSA_RECEBER)) {
            const QString texto =
                (decisao == RECUSA_RENVIAR
                     ? QStringLiteral("CONFIRMA O REENVIO DO RMX RECUSADO ,RMX-> RMX NR >>>>> ")
                     : QStringLiteral("CONFIRMA O RECEBIMENTO DO RMX RECUSADO ,A SUA RECUSA PROVOCARA  O ESTORNO DO "
                                      "PROTOCOLO RMX-> RMX NR >>>>> ")) +
                TXTRMX->text() + QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DO PROTOCOLO ");
            resposta = mensagem(texto, SIM_NAO, QStringLiteral("ATENÇÃO"));
        }
        if (resposta != RESP_SIM) {
            BTCANCELAR_Click();
            return;
        }
        const long long rmx = codigoOuZero(LBLRMX->text());
        const bool receber = decisao == RECUSA_RECEBER;
        // the decision is written whole while the protocol is still refused, or not at all
        const bool gravado = gravarPasso([&] {
            EXIGIR_PROTOCOLO_RECUSADO(rmx);
            // The status is set before the first writer, while the action word is still
            // "CONCLUIR"; the units' position further down gets its own through "AT.ESPECIFICO".
            ATUALIZAR_STATUS_MERIDANO();
            escrever("GRAVAR_DEREC_RMX");
            escrever("GRAVAR_DEREC_RMX_POSICAO");
            // the reversal log lists the protocol's units before a receipt deletes them
            if (receber) escrever("GRAVAR_REG_ESTORNO");
            escrever("GRAVAR_DEREC_RMX_RELDADOS");
            // a protocol taken back takes its service rows and its pre-note's link with it
            if (receber) escrever("GRAVAR_DEREC_RMX_SERV");
            // A protocol whose LBLNR_FISCAL holds no number has no pre-note to change, so the
            // fiscal and billing writers are skipped together.
            if (regras::inteiro(LBLNR_FISCAL->text())) {
                escrever("GRAVAR_FISCAL_ARQLF");
                escrever("GRAVAR_FISCAL_ARQLF_RELNOTA");
                // the pre-invoice taken back takes its billing record with it
                if (receber) escrever("CANCELAR_FATLOG_FATFISCAL");
            }
            passo("AT.ESPECIFICO");
            escrever("GRAVAR_OS_ARQUIVO_POSICAO");
            if (receber) {
                // On a receipt, the availability and return records are written for a customer
                // protocol; other kinds stop at the units' position.
                if (plataforma::Codigo::lido(LBLIDtRMX->text()) == RMX_CLIENTE) {
                    escrever("GRAVAR_OS_DISPONIVEL");
                    escrever("GRAVAR_FISCAL_LFRELRETORNO");
                }
            }
            escrever("GRAVAR_FLUXO_TRABALHO");
        });
        if (!gravado) return;
        // A receipt names the protocol, pre-note and billing numbers concerned, read before the
        // cancel that follows; a resend prints again, labels included.
        if (receber) mensagem(MSG_RMX_RECEBIDO(LBLRMX->text(), LBLNR_FISCAL->text(), LBLNR_FAT->text()));
        else imprimir(true);
        BTCANCELAR_Click();
    });
}

void FATLOG_FRMFATSERV_RMX::BTDESMARCAR_Click()
{
    trap("L-0243-00144", "BTDESMARCAR_Click", [this] {
        // the label marks are column 34 of the 37-column layouts; the short layout has none
        if (GRIDRELDADOS->Cols() > coluna_unidade::ETIQUETA && !unidades_.empty()) {
            // The marks are emptied in the kept rows first and the grid is rewritten from them, so
            // the two agree before mostrarMarcas repaints. Columns count from 0, so column 34
            // exists when Cols() is at least 35.
            for (LinhaRmx& u : unidades_) u.definir(coluna_unidade::ETIQUETA, QString());
            GRIDRELDADOS->escreverLinhas(1, services::grade::celulasDasLinhas(unidades_));
        }
        mostrarMarcas();
        // With no marks left there is nothing to reprint or to unmark, so both buttons go.
        BTREIMPRIMIR->hide();
        BTDESMARCAR->hide();
    });
}

}  // namespace billing
