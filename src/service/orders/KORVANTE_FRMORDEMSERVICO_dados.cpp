// The service-order inquiry's record: the order on the tab "OS", the stage strip, the day count,
// and the sections of the other tabs with the flags that decide which tabs are offered.

#include "KORVANTE_FRMORDEMSERVICO.h"

#include "service/codigos.h"
#include "consulta_os.h"
#include "consulta_os_registro.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/grades_os.h"
#include "services/interno.h"
#include "services/status_fluxo.h"
#include "service/orders/busca_os.h"

using namespace plataforma;
using namespace plataforma::ui;
using service::consulta::Texto;

namespace service {

namespace {

// Colours keep red in the low byte: 255 is pure red and 12648384 is 0xC0FFC0. The type is long
// long because 0x8000000F (2147483663) is above the largest signed 32-bit value, 2147483647.
constexpr long long COR_VERMELHO = 255;
constexpr long long COR_VERDE_CLARO = 12648384;
constexpr long long COR_FUNDO = 0x8000000F;  // the labels' own colour

QString texto(const Texto& v)
{
    // Null and an empty text look the same once they are in a label, so later tests such as
    // LBLSPS->text().isEmpty() cannot tell them apart.
    return v.value_or(QString());
}

// A member into its label, or "" when Null.
void encher(QLabel* r, const Texto& v)
{
    r->setText(texto(v));
}

// A code with its text: both empty without the code.
void codigoComTexto(QLabel* codigo, QLabel* textoCodigo, const Texto& c, const Texto& t)
{
    codigo->setText(texto(c));
    // The presence of c decides, not its content. A code "12" with a Null t shows 12 beside an
    // empty text; a Null c with the text "ABC" shows neither.
    textoCodigo->setText(c ? texto(t) : QString());
}

}  // namespace

// ABA_GERAL is used from index 1: laboratory, restriction, CTRLEPF, CTRLQ, budget, packaging and
// exit, in that order up to 7. The restriction, CTRLQ and packaging loaders do not write "N"
// themselves, so they depend on the fill here. Likewise, a label written only under a condition,
// such as LBLTDA or LBLCOBRA, has to be in registro_, or it would keep the previous order's text.
void KORVANTE_FRMORDEMSERVICO::limparRegistro()
{
    // nothing of the order shown before is shown, or decides a tab
    ABA_GERAL.fill(QStringLiteral("N"));
    ABA_SAIDA.fill(QStringLiteral("N"));
    ABA_DETALHE = ABA_PEDIDO = ABA_OS_DISPONIVEL = QStringLiteral("N");
    for (QLabel* r : registro_) r->clear();
    for (CaixaTexto* t : {TXTPROTOCOLOVEM, TXTLACRE}) t->clear();
    MSKDATAPOSICAO->setTextValue(QString());
    // MOSTRAR_DADOS colours this label for two situations only, so the neutral colour has to be
    // restored here for the others.
    LBLSITITEM->setBackColor(COR_FUNDO);
    LBLMOSTRARPNCORRETO->hide();
    LBLPNCORRETO->hide();
}

// Loads the order whose number is in LBLOS. The labels are not only output: the section loaders
// read LBLOS, LBLSPS and LBLNR_CTRLEPF back, so the main record must be in its labels before any
// section is loaded.
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS()
{
    trap("K-0023-00012", "MOSTRAR_DADOS", [this] {
        // The number is taken before limparRegistro clears the labels. A text that gives no number
        // leaves the screen as it was.
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        limparRegistro();
        const std::optional<consulta::OsConsulta> lido = consulta::LER_OS_CONSULTA(*nr);
        // The screen is already blank here, so a missing order does not leave the previous one on
        // view.
        if (!lido) {
            RECUSAR_OS_AUSENTE();
            return;
        }
        const consulta::OsConsulta& os = *lido;
        // The pairs point into os, which refers to the value held by lido; both must outlive the
        // loop below.
        const std::pair<QLabel*, const Texto*> membros[] = {
            {LBLOS, &os.NR_OS},
            {LBLRMR, &os.RMR},
            {LBLNR_NFE, &os.NR_NFE},
            {LBLCODPROD, &os.CODPROD},
            {LBLCODIGO, &os.CODIGO},
            {LBLPARTN, &os.PARTN},
            {LBLTIPOEQUIPA, &os.EQP},
            {LBLNOMEPRODUTO, &os.NOME_PRODUTO},
            {LBLPN_CLIENTE, &os.PN_CLIENTE},
            {LBLCTRLINTERNO, &os.CTRL_INTERNO},
            {LBLSERIE, &os.SERIE_PECA},
            {LBLSERIAL_CLIENTE, &os.SERIAL_CLIENTE},
            {LBLDM, &os.DM},
            {LBLSITITEM, &os.SIT_ITEM},
            {LBLCRS, &os.CRS},
            {LBLCLIENTE, &os.RAZAO_SOCIAL},
            {LBLFUNCIONARIO_RCBTO, &os.USUARIO_OS},
            {LBLNRFENTRADA, &os.NRFE},
            {LBLPNCORRETO, &os.PN_DIVERGE},
        };
        for (const auto& [r, m] : membros) encher(r, *m);
        LBLDT_NFE->setText(os.DT_NFE);
        codigoComTexto(LBLcSetor, LBLSETOR, os.cSetor, os.NOME_SETOR);
        // The sector needs both parts: codigoComTexto would still show a code without a name, so
        // the code is removed when NOME_SETOR is Null.
        if (!os.NOME_SETOR) LBLcSetor->clear();
        codigoComTexto(LBLCCSP, LBLNOMECCSP, os.CCSP, os.NOME_CCSP);
        codigoComTexto(LBLCS, LBLCONTASERVICO, os.CS, os.NOME_SERVICO);
        LBLTIPORAZAO->setText(QStringLiteral("CLIENTE"));
        encher(LBLCMZ, os.CMZ);
        // Without a CMZ neither answer is written, so a missing code is not shown as "NÃO".
        if (os.CMZ)
            LBLCOBRA->setText(texto::numeroInicial(LBLCMZ->text()) == Decimal(1) ? QStringLiteral("SIM")
                                                                                 : QStringLiteral("NÃO"));
        LBLIBM->setText(os.IBM.value_or(QStringLiteral("N")));
        LBLDATAENTRADA->setText(os.DT_EM);
        LBLHORAENTRADA->setText(os.HR_EM);
        codigoComTexto(LBLSPROD, LBLSTATUS_PRODUTO, os.S_PROD, os.SITPROD);
        codigoComTexto(LBLSITOS, LBLSTATUSOS, os.SIT_OS, os.SITOS);
        codigoComTexto(LBLSPS, LBLSTATUSMERIDANO, os.SPS, os.STATUS_MERIDANO);

        // the item's situation
        const bool divergente = LBLSITITEM->text() == QLatin1String("DIVERGENTE");
        // Compares the label's text, so it must follow the loop that fills it. Situations other
        // than these two keep the colour set by limparRegistro.
        if (divergente) LBLSITITEM->setBackColor(COR_VERMELHO);
        else if (LBLSITITEM->text() == QLatin1String("OK")) LBLSITITEM->setBackColor(COR_VERDE_CLARO);
        // LBLPNCORRETO was filled with the record whatever the situation; only its visibility
        // depends on the divergence.
        LBLMOSTRARPNCORRETO->setVisible(divergente);
        LBLPNCORRETO->setVisible(divergente);

        // days since the entry (a closed order: since its invoice, or none)
        if (!LBLDATAENTRADA->text().isEmpty()) {
            // With today at 11/03/2024 and an entry on 01/03/2024, an open order shows 10. If it
            // is closed with an invoice of 05/03/2024 it shows 6, and closed without an invoice it
            // counts from today and shows 0. A date that does not parse as dd/MM/yyyy also gives
            // 0, because daysTo returns 0 for an invalid date.
            const QDate hoje = plataforma::regras::hoje();
            QString referencia = LBLDATAENTRADA->text();
            if (plataforma::Status::lido(LBLSPS->text()) == SPS_ENCERRADO)
                referencia =
                    LBLDT_NFE->text().isEmpty() ? hoje.toString(QStringLiteral("dd/MM/yyyy")) : LBLDT_NFE->text();
            LBLDIAS->setText(QString::number(QDate::fromString(referencia, QStringLiteral("dd/MM/yyyy")).daysTo(hoje)));
        }

        // The strip takes the status from LBLSPS, so this has to come after that label is filled.
        if (!LBLSPS->text().isEmpty()) MOSTRAR_STATUS();
        // The order of these calls matters. The budget reads the flag and number left by
        // MOSTRAR_DADOS_CTRLEPF, and the packaging reads the flag left by MOSTRAR_DADOS_CTRLQ.
        if (plataforma::Status::lido(LBLSPS->text()) != SPS_RMR_AGUARDA_LIBERAR_LABORATORIO) {
            MOSTRAR_DADOS_LABORATORIO();
            MOSTRAR_DADOS_RESTRICAO();
            MOSTRAR_DADOS_CTRLEPF();
            MOSTRAR_DADOS_ORCAMENTO();
            MOSTRAR_DADOS_CTRLQ();
            MOSTRAR_DADOS_EMBALAGEM();
            MOSTRAR_DADOS_SAIDA();
        } else {
            // Covers laboratory to budget only; packaging and exit (6 and 7) keep the "N" from
            // limparRegistro.
            for (size_t k = 1; k <= 5; ++k) ABA_GERAL[k] = QStringLiteral("NAO");
        }
        // Runs for both branches, and last, because it rewrites some labels that the restriction
        // section also fills.
        MOSTRAR_DADOS_DETALHE();
    });
}

void KORVANTE_FRMORDEMSERVICO::MOSTRAR_STATUS()
{
    // no code of its own: a failure is reported with the record load's
    services::MOSTRAR_FAIXA_STATUS(LBLMS, nullptr, *LBLSTATUSMERIDANO, LBLSPS->text(), QString());
}

// Only the flag and the labels depend on the laboratory record. The history, the technicians' time
// and the order grid are loaded even when there is none.
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_LABORATORIO()
{
    trap("K-0023-00049", "MOSTRAR_DADOS_LABORATORIO", [this] {
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        ABA_GERAL[1] = QStringLiteral("N");
        if (const std::optional<consulta::OsLaboratorio> lab = consulta::LER_OS_LABORATORIO(*nr)) {
            ABA_GERAL[1] = QStringLiteral("S");
            // A TDA other than "S" or "I", or a Null one, leaves the label as limparRegistro left
            // it.
            if (lab->TDA == QLatin1String("S")) LBLTDA->setText(QStringLiteral("FIXO"));
            else if (lab->TDA == QLatin1String("I")) LBLTDA->setText(QStringLiteral("INTERMITENTE"));
            encher(LBLDEFEITOENCONTRADO, lab->OBS_DEFAPRESENTADO);
            encher(LBLOBS_CONCLUIR, lab->OBS_CONCLUIR);
            codigoComTexto(LBLSTS, LBLNOME_STS, lab->STS, lab->NOME_STS);
            if (lab->CTR) codigoComTexto(LBLCTR, LBLSOLUCAO, lab->CTR, lab->NOME_CTR);
            encher(LBLNOMETECNICO, lab->TECNICO);
            LBLNRPEDIDO->setText(lab->OSVDA.value_or(QStringLiteral("0")));
        }
        services::CARREGAR_GRADE_HISTORICO_OS(*GRIDRELSERVICO, *nr);
        services::CARREGAR_GRADE_TEMPO_TECNICO(*GRIDFICHATEC, *nr);
        trap("K-0088-00854", "CARREGAR_GRIDOSVDA_ARQPEDIDO", [this, &nr] {
            // The requests tab follows the row count alone: 0 rows gives "N", 1 or more gives "S",
            // with or without a laboratory record.
            ABA_PEDIDO = consulta::CARREGAR_GRIDOSVDA_ARQPEDIDO(*GRIDPEDIDO, *nr) > 0 ? QStringLiteral("S")
                                                                                      : QStringLiteral("N");
        });
    });
}

void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_RESTRICAO()
{
    trap("K-0023-00047", "MOSTRAR_DADOS_RESTRICAO", [this] {
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        const std::optional<consulta::OsRestricao> lido = consulta::LER_OS_RESTRICAO(*nr);
        // Unlike the other sections, a missing record here is treated as a missing order, not as
        // an empty tab. The flag is therefore "S" whenever the read succeeds, even if the
        // restriction fields are Null.
        if (!lido) {
            RECUSAR_OS_AUSENTE();
            return;
        }
        const consulta::OsRestricao& r = *lido;
        ABA_GERAL[2] = QStringLiteral("S");
        LBLFC_DT_HR_RSTR->setText(r.RSTR);
        TXTPROTOCOLOVEM->setText(texto(r.VEM_IBM));
        TXTLACRE->setText(texto(r.NR_LACRE));
        LBLFC_DT_HR_SVEM->setText(r.SVEM);
        MSKDATAPOSICAO->setTextValue(r.DT_PVEM);
        LBLFC_DT_HR_IVEM->setText(r.IVEM);
        encher(LBLRI, r.NR_RI);
        LBLFC_DT_HR_ERI->setText(r.ERI);
        LBLFC_DT_HR_TRI->setText(r.TRI);
        LBLFC_DT_HR_PRI->setText(r.PRI);
        codigoComTexto(LBLNR_OCC, LBLOCC, r.NR_OCC, r.OCC);
        encher(LBLLSTR, r.LSTR);
        codigoComTexto(LBLCP_IBM, LBLPSIBM, r.CP_IBM, r.PS_IBM);
        encher(LBLSPGIBM, r.SPGIBM);
        encher(LBLSI_IBM, r.SI_IBM);
        // the restriction's kind, situation and observation; the customer informed; the processing
        // and the impact report
        LBLRESTRICAO->setText(r.RESTRICAO);
        LBLSIT_RSTR->setText(r.SITUACAO);
        encher(LBLOBS_RSTR, r.OBS_RSTR);
        LBLFC_IROC->setText(r.IROC);
        encher(LBLCONTATO, r.CONTATO);
        encher(LBLCANAL_INFO, r.CANAL_INFO);
        encher(LBLPOS_CLI, r.POS_CLI);
        encher(LBLMSG_INFO, r.MSG_INFO);
        LBLFCDTHR_RESTRICAO_POSICAO->setText(r.PROC);
        encher(LBLOBS_PROC, r.OBS_PROC);
        encher(LBLTIPO_IMPACTO, r.TIPO_IMPACTO);
        encher(LBLDESCRICAO_PERDA, r.DESCRICAO_PERDA);
        encher(LBLPLANO_ACAO, r.PLANO_ACAO);
    });
}

void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_CTRLEPF()
{
    trap("K-0023-00044", "MOSTRAR_DADOS_CTRLEPF", [this] {
        // Reset before the number is checked, so an early return leaves "N" and the budget section
        // then stops as well.
        ABA_GERAL[3] = QStringLiteral("N");
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        const std::optional<consulta::OsCtrlepf> c = consulta::LER_OS_CTRLEPF(*nr);
        if (!c) return;
        ABA_GERAL[3] = QStringLiteral("S");
        // This label is also the key of the budget: MOSTRAR_DADOS_ORCAMENTO parses its text to
        // find the record.
        LBLNR_CTRLEPF->setText(c->NR_CTRLEPF.value_or(QStringLiteral("0")));
        if (c->IDtCTRLEPF) {
            encher(LBLIDtCTRLEPF, c->IDtCTRLEPF);
            encher(LBLTIPO_CTRLEPF, c->TIPO_CTRLEPF);
        }
        LBLFCDTHR_CTRLEPF->setText(c->ETAPA);
        codigoComTexto(LBLcCSF, LBLCONTA_SERFOR, c->cCSF, c->CONTA_SERFOR);
        codigoComTexto(LBLSPS_TERZ, LBLSTATUS_TERZ, c->SPS, c->STATUS);
    });
}

void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_ORCAMENTO()
{
    trap("K-0023-00046", "MOSTRAR_DADOS_ORCAMENTO", [this] {
        // the supplier's budget of the record the external-repair tab shows, offered once it has one
        ABA_GERAL[5] = QStringLiteral("N");
        // Without a CTRLEPF record there is no number to search by, so the budget tab stays at
        // "N".
        if (ABA_GERAL[3] != QLatin1String("S")) return;
        const auto nr = plataforma::regras::inteiro(LBLNR_CTRLEPF->text());
        if (!nr) return;
        const std::optional<consulta::OrcamentoCtrlepf> o = consulta::LER_ORCAMENTO_CTRLEPF(*nr);
        if (!o) return;
        ABA_GERAL[5] = QStringLiteral("S");
        LBLVLORCAMENTO->setText(o->VALOR);
        LBLMSGORCA->setText(o->SITUACAO);
        encher(LBLDETALHEORCA, o->DESCRICAO);
        encher(LBLDETALHEPOSICAOORCA, o->OBSERVACAO);
        LBLFUNCIONARIOORCA->setText(o->ETAPA);
        LBLPOSICAOCLIORCA->setText(o->POSICAO_CLIENTE);
    });
}

// Leaves one of three values in ABA_GERAL[4]. No rows and no audit stage gives "NAO"; an audit
// stage gives "S" even over a "NAO" set by the empty grid; rows without a stage keep "N".
// MOSTRAR_DADOS_EMBALAGEM tells "NAO" from "N", so the two must not be merged.
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_CTRLQ()
{
    trap("K-0023-00048", "MOSTRAR_DADOS_CTRLQ", [this] {
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        trap("K-0023-00858", "CARREGAR_GRIDCTRLQ", [this, &nr] {
            if (consulta::CARREGAR_GRIDCTRLQ(*GRIDCTRLQ, *nr) == 0) ABA_GERAL[4] = QStringLiteral("NAO");
        });
        // Below this status the audit stage is not read, and the flag stays as the grid left it.
        if (texto::numeroInicial(LBLSPS->text()) < Decimal(SPS_AGUARDA_CTRLQ.valor())) return;
        const std::optional<QString> auditoria = consulta::LER_ETAPA_CTRLQ(*nr);
        if (!auditoria) return;
        ABA_GERAL[4] = QStringLiteral("S");
        LBLFCDTHR_AUDITORIA->setText(*auditoria);
    });
}

void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_EMBALAGEM()
{
    trap("K-0023-00051", "MOSTRAR_DADOS_EMBALAGEM", [this] {
        // Only "NAO" stops here. An order with 3 rows in GRIDCTRLQ and no audit stage has "N" and
        // still gets its packaging read.
        if (ABA_GERAL[4] == QLatin1String("NAO")) return;
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        const std::optional<QString> embalagem = consulta::LER_ETAPA_EMBALAGEM(*nr);
        if (!embalagem) return;
        ABA_GERAL[6] = QStringLiteral("S");
        LBLFCDTHR_EMBALAGEM->setText(*embalagem);
    });
}

// The exit tab has two sources, the exit record and the grid of available orders, and either one
// can turn it on. ABA_SAIDA describes the parts of the exit record only.
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_SAIDA()
{
    trap("K-0023-00050", "MOSTRAR_DADOS_SAIDA", [this] {
        ABA_GERAL[7] = ABA_OS_DISPONIVEL = QStringLiteral("N");
        ABA_SAIDA.fill(QStringLiteral("N"));
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        if (const std::optional<consulta::OsSaida> saida = consulta::LER_OS_SAIDA(*nr)) {
            ABA_GERAL[7] = QStringLiteral("S");
            LBLNR_FISCAL->setText(saida->NR_FISCAL.value_or(QStringLiteral("0")));
            encher(LBLNR_PROTOCOLO, saida->RMX);
            // The pointers lead into saida, so the table can only be used inside this block.
            const std::pair<QLabel*, const QString*> etapas[] = {
                {LBLFCDTHR_RMXEMISSAO, &saida->ETAPA_RMX},   {LBLFCDTHR_RMXEMBALAGEM, &saida->ETAPA_RPP},
                {LBLFCDTHR_RMXEMBALAEXP, &saida->ETAPA_EPP}, {LBLFCDTHR_RMXEXPEDICAO, &saida->ETAPA_LDP},
                {LBLFCDTHR_SEPARANOTA, &saida->ETAPA_SPRNF}, {LBLFCDTHR_NOTAFISCALSAIDA, &saida->ETAPA_ENF},
                {LBLFCDTHR_REGISTRONF, &saida->ETAPA_RNF},   {LBLFCDTHR_LIBERANF, &saida->ETAPA_LNF},
                {LBLFCDTHR_CTRLS, &saida->ETAPA_CTRLS},      {LBLFCDTHR_ERM, &saida->ETAPA_ERM},
            };
            for (const auto& [r, e] : etapas) r->setText(*e);
            if (saida->NOTA_FISCAL) {
                LBLNOTAFISCAL->setText(*saida->NOTA_FISCAL);
                ABA_SAIDA[1] = QStringLiteral("S");
            }
            encher(LBLNR_CTRLS, saida->NR_CTRLS);
            encher(LBLTIPO_CTRLS, saida->TIPO_CTRLS);
            encher(LBLERM, saida->NR_ERM);
            LBLDTSAIDA->setText(saida->SAIDA);
            const Decimal sps = texto::numeroInicial(LBLSPS->text());
            // Both comparisons are strict: an order exactly at the named status does not get the
            // flag yet. Since each has its own limit, one may be "S" while the other is "N".
            if (sps > Decimal(SPS_ANTES_NF_REGISTRADA.valor())) ABA_SAIDA[2] = QStringLiteral("S");
            if (sps > Decimal(SPS_ANTES_EXPEDICAO.valor())) ABA_SAIDA[3] = QStringLiteral("S");
        }
        trap("K-0023-00862", "CARREGAR_GRIDOSDISPONIVEL", [this, &nr] {
            // With 2 available orders and no exit record, ABA_GERAL[7] and ABA_OS_DISPONIVEL
            // become "S" while ABA_SAIDA stays at "N". With 0 rows nothing is written, so an "S"
            // from the exit record survives.
            if (consulta::CARREGAR_GRIDOSDISPONIVEL(*GRIDOSDISPONIVEL, *nr) > 0)
                ABA_GERAL[7] = ABA_OS_DISPONIVEL = QStringLiteral("S");
        });
    });
}

void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_DETALHE()
{
    trap("K-0023-00045", "MOSTRAR_DADOS_DETALHE", [this] {
        ABA_DETALHE = QStringLiteral("N");
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        if (const std::optional<consulta::OsDetalhe> d = consulta::LER_OS_DETALHE(*nr)) {
            ABA_DETALHE = QStringLiteral("S");
            // LBLNR_OCC, LBLOCC and LBLSPGIBM were also filled by MOSTRAR_DADOS_RESTRICAO. When a
            // detail record exists its values replace those, Nulls included.
            codigoComTexto(LBLNR_OCC, LBLOCC, d->NR_OCC, d->OCC);
            encher(LBLITEM_OCC, d->ITEM);
            encher(LBLSPGIBM, d->SPGIBM);
            encher(LBLPS_IBM, d->PS_IBM);
            encher(LBLNR_LASTRO, d->LSTR);
        }
        trap("K-0023-04085", "GERAR_IBM52S", [this, &nr] { LBLIBM52S->setText(consulta::GERAR_IBM52S(*nr)); });
        trap("K-0023-00864", "CARREGAR_GRIDRME_OS", [this, &nr] {
            // Rows here offer the detail tab even without a detail record; no rows leaves the flag
            // as the record set it.
            if (consulta::CARREGAR_GRIDRME_OS(*GRIDRME, *nr) > 0) ABA_DETALHE = QStringLiteral("S");
        });
    });
}

}  // namespace service
