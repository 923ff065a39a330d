// The shipment billing screen's data: the pre-note of a new shipment from its incoming invoice
// with the issuer and recipient, and a concluded protocol shown for maintenance.

#include "FATLOG_FRMFATSERV_RMX.h"
#include "codigos.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "services/portoes.h"
#include "services/razao_social.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace billing {

// Fills the shipment billing screen from one of three starting points: a new shipment, a concluded
// protocol or a refused one, chosen by the process and procedure codes on the screen. The labels
// are shared state as well as output: one step writes a code into a label, and later lookups and
// loaders read it back from there, so the order of the writes matters. Values with no label of
// their own go to V and to a few globals. The protocol paths first show the header, then the
// incoming unit that depends on it, then totals, parties and collection, with later steps
// overwriting what earlier ones left.
QString FATLOG_FRMFATSERV_RMX::textoDoCodigo(const char* rotuloCodigo, const char* tabela, const char* chave,
                                             const char* campo)
{
    return core::BUSCAR_TEXTO_POR_CODIGO(objeto(QString::fromLatin1(rotuloCodigo)), QString::fromLatin1(tabela),
                                         QString::fromLatin1(chave), QString::fromLatin1(campo));
}

// The tests run in order and the first match wins: a refused process opened under the billing
// procedure is shown by mostrarProtocolo, not mostrarRecusado. When no test matches, the screen
// stays as it was.
void FATLOG_FRMFATSERV_RMX::MOSTRAR_DADOS()
{
    trap("L-0243-00012", "MOSTRAR_DADOS", [this] {
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ENVIAR_EMBALAGEM) mostrarNovoEnvio();
        else if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_CMER_FATURAMENTO_RMX) mostrarProtocolo();
        else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_RMX_RECUSADO) mostrarRecusado();
    });
}

// Builds the pre-note from what the user has already chosen on the screen. Much of the method
// works in pairs: a code is written to its label, then textoDoCodigo reads that label to find the
// name shown beside it, so the two lines of a pair can't be swapped.
void FATLOG_FRMFATSERV_RMX::mostrarNovoEnvio()
{
    // Read once, so that the date and the time in the creation stamp further down belong to the
    // same instant.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    EntradaNovoEnvio e{TXTNR_NFE->text(),
                       LBLIDtRS->text(),
                       LBLCRS->text(),
                       CMBSITITEM->text(),
                       LBLStDev->text(),
                       LBLPRNF->text(),
                       LBLLSTR->text(),
                       {},
                       {},
                       G_CONTEXTO_RECEBIDO};
    const auto nota = LER_NOTA_DO_ENVIO(e);
    // Leaves before any label or V field is written, so a failed lookup keeps the screen as it
    // stood.
    if (!nota) {
        mensagem(QStringLiteral("NÃO LOCALIZOU O ARQUIVO FISCAL-INFORME AO SUPERVISOR DO SISTEMA"));
        return;
    }
    MSKDT_NFE->setText(nota->DT_NFE);
    // A note without an entry nature does not stop the shipment: the user is told, and the code
    // "0" goes on to DEFINIR_DEFAULTS_ENVIO as the incoming nature.
    if (nota->CNOP) {
        LBLCNOP->setText(*nota->CNOP);
    } else {
        LBLCNOP->setText(QStringLiteral("0"));
        mensagem(QStringLiteral("Não foi localizado o registro de entrada do arquivo relnota"));
    }
    CARREGAR_DADOS_EMITENTE_DESTINATARIO();
    // The two states exist only once the issuer and recipient loader has filled their labels,
    // which is why e is completed here and not where it is built. The defaults below are derived
    // from this completed e.
    e.UF_Orig = legenda(QStringLiteral("LBLUF_Orig"));
    e.UF_Dest = legenda(QStringLiteral("LBLUF_Dest"));
    const DefaultsEnvio d = DEFINIR_DEFAULTS_ENVIO(e, LBLCNOP->text());
    LBLCFOPS->setText(d.CFOPS);
    definirLegenda(QStringLiteral("LBLCNOPS"), d.CNOPS);
    LBLNR_NFE->setText(TXTNR_NFE->text());
    LBLDT_NFE->setText(MSKDT_NFE->text());
    definirLegenda(QStringLiteral("LBLSTATUS_DEV"), textoDoCodigo("LBLStDev", "osztr_stdev", "StDev", "STATUS_DEV"));
    // Written before the protocol lookup because that lookup takes its key from this label.
    definirLegenda(QStringLiteral("LBLIDtPSS"), d.IDtPSS);
    definirLegenda(QStringLiteral("LBLPROTOCOLO"),
                   textoDoCodigo("LBLIDtPSS", "ztr_protocolo_idtipo", "IDtPSS", "TIPO_PROTOCOLO"));
    mostrarRestricao(textoDoCodigo("LBLRSTR", "os_arquivo_restricao_rstr", "RSTR", "NOME_RSTR"));
    LBLNR_FISCAL->setText(QStringLiteral("Novo"));
    // The name is looked up before mostrarNaturezaSaida runs, since arguments are evaluated first.
    // It therefore relies on LBLCNOPS having been set earlier, although the called method writes
    // the same code there again.
    mostrarNaturezaSaida(d.CNOPS, textoDoCodigo("LBLCNOPS", "fiscalztr_natoperacao", "CNOP", "NATUREZA_OPERACAO"));
    definirLegenda(QStringLiteral("LBLNOME_PRENOTA"), textoDoCodigo("LBLPRNF", "ztr_prenota", "PRNF", "NOME_PRENOTA"));
    definirLegenda(QStringLiteral("LBLIDtPRNF"), IDTPRNF_SAIDA.texto());
    definirLegenda(QStringLiteral("LBLTIPO_PRENOTA"),
                   textoDoCodigo("LBLIDtPRNF", "ztr_prenota_idtipo", "IDtPRNF", "TIPO_PRENOTA"));
    // Without a default here the label keeps its present text, unlike the labels that are written
    // unconditionally.
    if (d.OFE) LBLOFE->setText(*d.OFE);
    LBLRMX->setText(QStringLiteral("Novo"));
    // User, date and time joined by hyphens; the time part always has two digits per field, as in
    // 14:05:09.
    definirLegenda(QStringLiteral("LBLFC_DT_HR_EM_RMX"), core::SESSAO().USUARIO + QStringLiteral("-") +
                                                             momento.dataTexto() + QStringLiteral("-") +
                                                             momento.hora.toString(QStringLiteral("HH:mm:ss")));
    if (const auto tipo = TIPO_RMX_DA_RAZAO(LBLIDtRS->text())) LBLIDtRMX->setText(*tipo);
    definirLegenda(QStringLiteral("LBLTIPO_RMX"), textoDoCodigo("LBLIDtRMX", "derec_rmx_idtipo", "IDtRMX", "TIPO_RMX"));
    // the customer process of this shipment's units, or none: nothing of an earlier one stays
    const ProcessoIbm ibm = LER_PROCESSO_IBM(LBLLSTR->text()).value_or(ProcessoIbm{});
    definirLegenda(QStringLiteral("LBLPSIBM"), ibm.PSIBM);
    definirLegenda(QStringLiteral("LBLSEMANA"), ibm.SEMANA);
    V.CODIGO_PROCESSO_IBM = ibm.CODIGO_PROCESSO_IBM;
    V.SELS_IBM = ibm.SELS;
    GERAR_DADOSAD();
    // Cleared first so that a shipment with either half of the recipient key missing ends with 0,
    // not with the participant of the one shown before. Key text that does not read as an integer
    // is looked up as 0.
    V.CODIGO_PARTICIPANTE = 0;
    if (!LBLIDtRS->text().isEmpty() && !LBLCRS->text().isEmpty())
        V.CODIGO_PARTICIPANTE = regras::inteiroOuZero(services::BUSCAR_CODIGO_PARTICIPANTE(
            regras::inteiro(LBLIDtRS->text()).value_or(0), regras::inteiro(LBLCRS->text()).value_or(0)));
    DEFINIR_FATURAMENTO();
}

// The protocol and its first unit are read separately, so the unit's labels are refreshed even
// when the protocol record is not found; only the parts that need the record are skipped.
void FATLOG_FRMFATSERV_RMX::mostrarProtocolo()
{
    const auto numero = services::portoes::inteiro32(LBLRMX->text());
    // A number that can't be read as a 32-bit integer ends the method with the screen unchanged.
    if (!numero) return;
    const auto p = LER_PROTOCOLO_RMX(*numero);
    if (p) {
        // Must come before the unit is read: it writes the shipment type that decides whether a
        // unit is looked up at all, and the pre-note and OFE labels that decide whether the
        // restriction shows.
        mostrarCabecalhoProtocolo(*p);
        LBLIBM->setText(p->IBM);
        LBLIDtRS->setText(p->IDtRS);
        definirLegenda(QStringLiteral("LBLTIPO_RS_Dest"), p->TIPO_RS);
        LBLCRS->setText(p->CRS);
        V.CODIGO_PARTICIPANTE = p->CODIGO_PARTICIPANTE;
        definirLegenda(QStringLiteral("LBLinfAdFisco"), p->infAdFisco);
        definirLegenda(QStringLiteral("LBLinfAdCpl"), p->infAdCpl);
    }
    const UnidadeRmx unidade = mostrarNotaDeEntradaProtocolo(*numero);
    if (p) mostrarFaturamentoProtocolo(*p, unidade);
    MSKDT_NFE->setText(unidade.DT_NFE);
    LBLNR_OCC->setText(unidade.NR_OCC);
    LBLORDEMCOMPRA->setText(unidade.OCC);
    LBLRSTR->setText(unidade.RSTR);
    LBLVEMIBM->setText(unidade.VEM_IBM);
    LBLCCSP->setText(unidade.CCSP);
    CMBSITITEM->setTextValue(unidade.SIT_ITEM);
    LBLStDev->setText(unidade.StDev);
    V.PN_DIVERGENTE = unidade.PN_DIVERGE;
    definirLegenda(QStringLiteral("LBLPSIBM"), unidade.PSIBM);
    // the issuer and recipient loader reads the customer process again by this key: the
    // protocol's own, never the one a send before it chose
    LBLLSTR->setText(unidade.LSTR);
    V.CODIGO_PROCESSO_IBM = unidade.CODIGO_PROCESSO_IBM;
    TXTPN_CLIENTE->setText(unidade.PN_CLIENTE);
    LBLCODPROD->setText(unidade.CODPROD);
    // By now the labels it takes as its key hold this protocol's values: pre-note, recipient, IBM,
    // LSTR and CCSP. Moving it up would load the parties of whatever was shown before. It also
    // writes customer defaults, which the calls below replace.
    CARREGAR_DADOS_EMITENTE_DESTINATARIO();
    // the collection is the receivable's own, not the customer's billing rules read above
    if (p) mostrarCobrancaProtocolo(*p);
    // the transport is the protocol's own, not the customer's freight defaults read above
    mostrarTransporteGravado(*numero, LBLNR_FISCAL->text());
    // Runs after the loader, which may also set this field from the recipient it found; with both
    // halves of the key present, this lookup has the last word.
    if (!LBLIDtRS->text().isEmpty() && !LBLCRS->text().isEmpty())
        V.ETIQUETA_RAZAO = services::BUSCAR_ETIQUETA_RAZAO(regras::inteiro(LBLIDtRS->text()).value_or(0),
                                                           regras::inteiro(LBLCRS->text()).value_or(0));
}

// Unlike mostrarProtocolo, this path calls the reader directly and shows the result with
// mostrarPartes. The customer's defaults, tax rates and recipient class therefore never reach V or
// the globals.
void FATLOG_FRMFATSERV_RMX::mostrarRecusado()
{
    // the decision on a refused protocol updates its pre-invoice and, for a customer, its units:
    // both are known from the protocol itself, which the user sees as it stands before deciding
    const auto numero = services::portoes::inteiro32(LBLRMX->text());
    const auto p = numero ? LER_PROTOCOLO_RMX(*numero) : std::nullopt;
    // Also called without a record: an empty protocol overwrites the header, so a refused number
    // that can't be read or found does not leave an earlier protocol's data beside the decision.
    mostrarCabecalhoProtocolo(p.value_or(ProtocoloRmx{}));
    if (!numero) return;
    const UnidadeRmx unidade = mostrarNotaDeEntradaProtocolo(*numero);
    if (!p) return;
    // its parties, totals and billing on their pages, shown only: the decision's state stays as
    // read above
    definirLegenda(QStringLiteral("LBLTIPO_RS_Dest"), p->TIPO_RS);
    mostrarFaturamentoProtocolo(*p, unidade);
    // The key comes from the record, not from the labels. The empty text stands where the other
    // caller passes LBLLSTR, so no shipment key takes part in this read.
    const DadosPartes d = LER_EMITENTE_DESTINATARIO(EntradaPartes{p->PRNF, core::SESSAO().crss(), G_CRS_EMPRESA,
                                                                  p->IDtRS, p->CRS, p->IBM, QString(), unidade.CCSP});
    if (!d.semPrenota) mostrarPartes(d);
    mostrarCobrancaProtocolo(*p);
}

// Call it after the issuer and recipient loader where both are used: they share the operation and
// TPAR labels, and the last writer is the one the user sees. Empty values are written too, which
// clears the label.
void FATLOG_FRMFATSERV_RMX::mostrarCobrancaProtocolo(const ProtocoloRmx& p)
{
    // nothing of a shipment staged before, nor of the customer's rules of today
    const std::pair<const char*, const QString*> cobranca[] = {
        {"LBLFORMA_OPFI", &p.FORMA_OPFI}, {"LBLTIPO_OPFI", &p.TIPO_OPFI}, {"LBLOPERACAO_FINANCEIRA", &p.OPERACAO_FINANCEIRA},
        {"LBLTPAR", &p.TPAR},             {"LBLDT_VCTO", &p.DT_VCTO},   {"LBLMOEDA", &p.MOEDA}};
    for (const auto& [rotulo, valor] : cobranca) definirLegenda(QString::fromLatin1(rotulo), *valor);
}

void FATLOG_FRMFATSERV_RMX::mostrarFaturamentoProtocolo(const ProtocoloRmx& p, const UnidadeRmx& unidade)
{
    // Values match labels by position, so TOTAIS_RMX and p.totais must keep the same order. A
    // position past the end yields an empty text: with three values and five labels, the last two
    // are cleared.
    for (int i = 0; i < TOTAIS_RMX().size(); ++i) definirLegenda(TOTAIS_RMX()[i], p.totais.value(i));
    definirLegenda(QStringLiteral("LBLvTotServ"), p.vTotServ);
    definirLegenda(QStringLiteral("LBLvTotVda"), p.vTotVda);
    definirLegenda(QStringLiteral("LBLvTotFat"), p.vTotFat);
    mostrarServicosNaNota();
    definirLegenda(QStringLiteral("LBLvRECEITA"), p.vRECEITA);
    definirLegenda(QStringLiteral("LBLnFat"), p.nFat);
    definirLegenda(QStringLiteral("LBLNR_RECEITA"), p.NR_RECEITA);
    for (const char* r : {"LBLSIGLATOTPEDIDO", "LBLSIGLATOTVENDA"})
        definirLegenda(QString::fromLatin1(r), QStringLiteral("R$"));
    // the values of its first unit's order item; nothing of a shipment staged before
    const bool temUnidade = !unidade.CODPROD.isEmpty() || !unidade.NR_NFE.isEmpty();
    definirLegenda(QStringLiteral("LBLITEM_OCC"), unidade.ITEM_OCC);
    definirLegenda(QStringLiteral("LBLvFat"), QString());
    definirLegenda(QStringLiteral("LBLvVda"), temUnidade ? unidade.vVda : QString());
    definirLegenda(QStringLiteral("LBLvSERV"), temUnidade ? unidade.vSERV : QString());
}

// Writes labels and the V fields that record how far the protocol was billed and charged. The
// callers rely on it running first, because the unit and restriction steps read back the type,
// pre-note and OFE it leaves in the labels.
void FATLOG_FRMFATSERV_RMX::mostrarCabecalhoProtocolo(const ProtocoloRmx& p)
{
    // its finance pages show as far as it was billed and charged
    const FaturamentoProtocoloRmx f = FATURAMENTO_DO_PROTOCOLO_RMX(p);
    V.FATURAR = f.FATURAR;
    V.COBRAR = f.COBRAR;
    // An empty protocol keeps the number the user asked for, while the rest of the header is
    // replaced.
    if (!p.RMX.isEmpty()) LBLRMX->setText(p.RMX);
    LBLIDtRMX->setText(p.IDtRMX);
    definirLegenda(QStringLiteral("LBLTIPO_RMX"), p.TIPO_RMX);
    LBLNR_FISCAL->setText(p.NR_FISCAL);
    LBLNR_FAT->setText(p.NR_FAT);
    // a pre-invoice without a nature shows none, not the nature of the protocol shown before
    LBLCNOP->setText(p.CNOP.value_or(QString()));
    mostrarNaturezaSaida(p.CNOP.value_or(QString()), p.NATUREZA_OPERACAO);
    if (p.CRIADOR) definirLegenda(QStringLiteral("LBLFC_DT_HR_EM_RMX"), *p.CRIADOR);
    LBLPRNF->setText(p.PRNF);
    definirLegenda(QStringLiteral("LBLNOME_PRENOTA"), p.NOME_PRENOTA);
    definirLegenda(QStringLiteral("LBLTIPO_PRENOTA"), p.TIPO_PRENOTA);
    definirLegenda(QStringLiteral("LBLPROTOCOLO"), p.TIPO_PROTOCOLO);
    LBLOFE->setText(p.OFE);
    LBLCFOPS->setText(p.CFOP);
    LBLSTATUS_MERIDANO->setText(p.STATUS);
    V.SPS_PROTOCOLO = p.SPS;
}

// Depends on LBLIDtRMX already holding this protocol's type. When there is no unit it returns an
// empty one, and the caller writes that out too, so its fields clear instead of keeping old
// values.
UnidadeRmx FATLOG_FRMFATSERV_RMX::mostrarNotaDeEntradaProtocolo(long long RMX)
{
    // the first unit of a customer shipment; another kind shows no unit of an earlier protocol
    const auto u =
        plataforma::Codigo::lido(LBLIDtRMX->text()) == RMX_CLIENTE ? LER_PRIMEIRA_UNIDADE_RMX(RMX) : std::nullopt;
    const UnidadeRmx unidade = u.value_or(UnidadeRmx{});
    TXTNR_NFE->setText(unidade.NR_NFE);
    LBLNR_NFE->setText(unidade.NR_NFE);
    LBLDT_NFE->setText(unidade.DT_NFE);
    definirLegenda(QStringLiteral("LBLSTATUS_DEV"), unidade.STATUS_DEV);
    mostrarRestricao(unidade.NOME_RSTR);
    return unidade;
}

// The two nature labels differ on an empty code: LBLNATUREZA_SAIDA is cleared, while
// LBLNATUREZA_OPERACAO shows the name as given.
void FATLOG_FRMFATSERV_RMX::mostrarNaturezaSaida(const QString& codigo, const QString& nome)
{
    definirLegenda(QStringLiteral("LBLCNOPS"), codigo);
    // fitted again as the label's width or font changes: never clipped without its mark
    controleComo<Rotulo>(QStringLiteral("LBLNATUREZA_OPERACAO"))->setTextNaLargura(nome);
    LBLNATUREZA_SAIDA->setTextNaLargura(codigo.isEmpty() ? QString() : nome);
}

// Reads the pre-note and OFE from their labels at the moment of the call, so a later change to
// either does not alter what is shown until this runs again.
void FATLOG_FRMFATSERV_RMX::mostrarRestricao(const QString& nome)
{
    // the restriction means something only for the pre-notes of a unit not repaired or divergent
    const bool mostrar = PAGINAS_PRENOTA_RMX(LBLPRNF->text(), LBLOFE->text()).restricao;
    definirLegenda(QStringLiteral("LBLNOME_RSTR"), mostrar ? nome : QString());
    // its caption with it: a caption over nothing would read as a unit without restriction
    for (const char* r : {"LBLNOME_RSTR", "LBLMF_NOME_RSTR"}) definirVisivel(QString::fromLatin1(r), mostrar);
}

// Touches labels only, never V or the globals, which lets the refused path use it for display
// alone. A part that was not found is skipped, so its labels keep their earlier text.
void FATLOG_FRMFATSERV_RMX::mostrarPartes(const DadosPartes& d)
{
    if (const auto& c = d.configuracao) {
        definirLegenda(QStringLiteral("LBLcRT_Emit"), c->cRT);
        definirLegenda(QStringLiteral("LBLUF_Orig"), c->UF_Orig);
        definirLegenda(QStringLiteral("LBLcMunFG"), c->cMunFG);
    }
    if (d.EMITENTE) {
        definirLegenda(QStringLiteral("LBLTIPO_RS_Emit"), QStringLiteral("EMPRESA"));
        definirLegenda(QStringLiteral("LBLEMITENTE"), *d.EMITENTE);
    }
    if (const auto& t = d.destinatario) {
        // An empty type does not erase the one the protocol paths have already written from the
        // protocol record.
        if (!t->TIPO_RS.isEmpty()) definirLegenda(QStringLiteral("LBLTIPO_RS_Dest"), t->TIPO_RS);
        definirLegenda(QStringLiteral("LBLDESTINATARIO"), t->DESTINATARIO);
        definirLegenda(QStringLiteral("LBLUF_Dest"), t->UF);
        if (t->IERG) definirLegenda(QStringLiteral("LBLIERG_Dest"), *t->IERG);
        if (t->CNPJCPF) definirLegenda(QStringLiteral("LBLCNPJCPF_Dest"), *t->CNPJCPF);
    }
}

// Takes its key from the labels and spreads the result over labels, V and G_CLASSE_RS. LBLIBM is
// both input and output: the customer found here replaces the text it was searched with.
void FATLOG_FRMFATSERV_RMX::CARREGAR_DADOS_EMITENTE_DESTINATARIO()
{
    EntradaPartes e{LBLPRNF->text(), core::SESSAO().crss(), G_CRS_EMPRESA,   LBLIDtRS->text(),
                    LBLCRS->text(),  LBLIBM->text(),        LBLLSTR->text(), LBLCCSP->text()};
    const DadosPartes d = LER_EMITENTE_DESTINATARIO(e);
    // Nothing has been written at this point. The method returns no result, so the caller carries
    // on with the labels and V as they were.
    if (d.semPrenota) {
        mensagem(
            QStringLiteral("POR FAVOR INFORME AO SUPERVISOR DO SISTEMA ,NÃO HA QUALIFICAÇÃO DO ARQUIVO DE ENTRADA "
                           "OU ESTA FALTANDO INFORMAÇÃO"));
        return;
    }
    mostrarPartes(d);
    if (const auto& c = d.configuracao) {
        V.SERIE_NFE = c->SERIE_NFE;
        V.CUF_EMITENTE = c->CUF_EMITENTE;
        V.VERPROC_NFE = c->VERPROC_NFE;
    }
    // Each rate is replaced only when one was read; otherwise V keeps the value it had.
    if (d.ALIQUOTA_PIS) V.ALIQUOTA_PIS = *d.ALIQUOTA_PIS;
    if (d.ALIQUOTA_COFINS) V.ALIQUOTA_COFINS = *d.ALIQUOTA_COFINS;
    if (d.ALIQUOTA_ICMS_SIMPLES) V.ALIQUOTA_ICMS_SIMPLES = *d.ALIQUOTA_ICMS_SIMPLES;
    if (const auto& t = d.destinatario) {
        G_CLASSE_RS = t->CLASSE;
        V.ETIQUETA_RAZAO = t->ETIQUETA;
    }
    // These are the customer's current rules. A new shipment keeps them as its defaults, while
    // mostrarProtocolo replaces the collection and transport with the protocol's own afterwards.
    if (const auto& c = d.cliente) {
        V.SIGLA_TFC = c->SIGLA_TFC;
        definirLegenda(QStringLiteral("LBLOpfi"), c->Opfi);
        definirLegenda(QStringLiteral("LBLTIPO_OPFI"), c->TIPO_OPFI);
        definirLegenda(QStringLiteral("LBLFORMA_OPFI"), c->FORMA_OPFI);
        definirLegenda(QStringLiteral("LBLOPERACAO_FINANCEIRA"), c->OPERACAO_FINANCEIRA);
        LBLTPAR->setText(c->TPAR);
        LBLIBM->setText(c->IBM);
        V.PARTCOD_CLIENTE = c->PARTCOD;
        V.TENF_CLIENTE = c->TENF;
        V.SERIALPROD_CLIENTE = c->SERIALPROD;
        V.IDtSERIALPROD_CLIENTE = c->IDtSERIALPROD;
        mostrarFrete(*c);
        LBLIDtEMB->setText(EMBALAGEM_NORMAL.texto());
        CMBTIPO_EMB->setTextValue(c->TIPO_EMB);
    }
    // Written only when found. In mostrarProtocolo it then takes the place of the unit's PSIBM; in
    // mostrarNovoEnvio the process read later overwrites it.
    if (d.PSIBM) definirLegenda(QStringLiteral("LBLPSIBM"), *d.PSIBM);
}

}  // namespace billing
