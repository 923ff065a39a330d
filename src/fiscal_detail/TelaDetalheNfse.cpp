/*
 * Builds the controls that the service-invoice detail screens have in common and reads captions
 * from the document search. The constructor sets just the title and window size; a derived screen
 * then calls criarMoldura, which creates the buttons, status frame, tab strips and value labels
 * and fills the pointer members. One flag, `terceiro`, chooses between the supplier's invoice and
 * the own one wherever their layouts differ. Most labels have no member of their own and are
 * reached by name, so the names given here are what other code depends on. Positions are in twips,
 * relative to the parent control.
 */
#include "TelaDetalheNfse.h"
#include "sem_acao.h"
#include "rotulos_nfe.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

// Leaves the control pointers unset, so a derived screen must run criarMoldura before it reads any
// of them.
TelaDetalheNfse::TelaDetalheNfse(const QString& nome, Abertura abertura) : TelaDetalheFiscal(nome, std::move(abertura))
{
    setWindowTitle(QStringLiteral("CONSULTA - NOTA FISCAL"));
    setFixedSize(px(12000), px(9000));
}

QString TelaDetalheNfse::daBusca(const char* rotulo)
{
    // The search is looked up at each call and no pointer to it is kept. An empty answer can mean
    // either that the search is not loaded or that the caption itself is empty.
    const Form* busca = Registro::porNome(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
    return busca ? busca->legenda(QString::fromLatin1(rotulo)) : QString();
}

// `paginas` must have a page at index `paginaDestinatario`, and page 0 is taken by the invoice
// strip. Parents come before children throughout: a strip's pages are asked for after its
// criarAbas.
void TelaDetalheNfse::criarMoldura(const QStringList& paginas, int paginaDestinatario, bool terceiro)
{
    // --- the command buttons
    botaoComando(BTDANFE, "BTDANFE", 120, "Nota Fiscal", "IMPRIMI A NOTA FISCAL DE SERVIÇO");
    botaoComando(BTXML, "BTXML", 1200, "&XML", "GERA O ARQUIVO XML DA NOTA FISCAL");
    botaoComando(BTPDF, "BTPDF", 2280, "&PDF", "GERA O ARQUIVO PDF DA NOTA FISCAL");
    botaoComando(BTCANCELAR, "BTCANCELAR", 9720, "&Cancelar", "");
    botaoComando(BtSair, "BtSair", 10800, "&Sair", "");
    GRIDDADOS = criarOculto<Grade>("GRIDDADOS");

    // --- the status frame and the state labels
    quadroStatus({{&LBLFORMULARIO, "LBLFORMULARIO"},
                  {&LBLCFS, "LBLCFS"},
                  {&LBLPRC, "LBLPRC"},
                  {&LBLPSE, "LBLPSE"},
                  {&LBLPROCESSO, "LBLPROCESSO"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, LP, AP);
    TABGERAL->criarAbas(paginas);

    // --- page 0: the invoice on its own strip
    TABNOTASERV = criar<Abas>("TABNOTASERV", 60, 60, LF, AF + 60, TABGERAL->pagina(0));
    TABNOTASERV->criarAbas(
        {QStringLiteral("NFSe"), QStringLiteral("Descrição do Serviço"), QStringLiteral("VL.Serviço")});
    auto* nfse = moldura("FRANOTASERV_NFSe", TABNOTASERV->pagina(0), 60, 60, LN, AN, "");
    campos(nfse, 120,
           {{"LBLNR_NFSe", "NOTA SERVIÇO"},
            {"LBLDT_NFSe", "DATA NFSe"},
            {"LBLSERIE", "SERIE"},
            {"LBLRPS", "RPS"},
            {"CMBTIPO_RPS", "TIPO DE RPS"}},
           5);
    campos(nfse, 780, {{"CMBNATUREZANFSE", "CODIGO DO SERVIÇO / ATIVIDADE"}}, 1);
    // The row at 1440 stays blank on the own invoice, since the construction frame below keeps its
    // top at 2160 in both cases.
    if (terceiro) campos(nfse, 1440, {{"CMBRETER_FONTE", "Retenção de Impostos :"}}, 3);
    ocultos(nfse, {"LBLIDtRPS", "LBLcNopServ"});
    auto* obra = moldura("FRACONSTRUCAO_CIVIL", nfse, 120, 2160, LN - 240, 1380, "CONSTRUÇÃO CIVIL");
    campos(obra, 300,
           {{"CMBOBRA_CADE", "Lista de Obras Cadastradas"}, {"CMBARTE", "Código A.R.T:"}, {"CMBOBRA", "Código Obra:"}});
    ocultos(obra, {"LBLcListObra", "LBLCOBRA", "LBLcARTE"});

    auto* desc = moldura("FRANOTASERV_DESCRICAO", TABNOTASERV->pagina(1), 60, 60, LN, AN, "Descrição do Serviço");
    auto* md = criar<Rotulo>("LBLMDESCRICAO_SERVICO", 120, 300, 4000, 240, desc);
    md->setText(QStringLiteral("DESCRIÇÃO DO SERVIÇO"));
    // Starts at 600 with height 4740 - 720 = 4020, so it ends at 4620 and leaves a margin of 120
    // at the bottom, as at the sides.
    TXTDESCRICAO_SERVICO = criar<CaixaTextoMultilinha>("TXTDESCRICAO_SERVICO", 120, 600, LN - 240, AN - 720, desc);
    TXTDESCRICAO_SERVICO->setReadOnly(true);

    auto* valores = moldura("FRANOTASERVICO", TABNOTASERV->pagina(2), 60, 60, LN, AN,
                            "DETALHAMENTO DE VALORES -PRESTADOR DE SERVIÇO");
    // left: the service's value, the federal retentions under one heading line, the deductions,
    // the other retentions and the net value; right: the IRRF and INSS bases under their headings
    // and the ISS
    const auto legenda = [this, valores](const char* nome, const char* texto, int x, int y, int l) {
        // Control names are plain ASCII, but captions carry accented letters, which need UTF-8
        // decoding to come out as single characters.
        criar<Rotulo>(QString::fromLatin1(nome), x, y, l, 240, valores)->setText(QString::fromUtf8(texto));
    };
    const auto valor = [this, valores](const char* nome, int x, int y, int l) {
        criar<Rotulo>(QString::fromLatin1(nome), x, y, l, 270, valores);
    };
    legenda("LBLMvSERVICO", "VALOR DO SERVIÇO", 120, 300, 2400);
    valor("LBLvSERVICO", 120, 540, 1500);
    // each retention under its word of the heading line, as that line's font spaces it
    tituloSobreValores(valores, "LBLMRETENCOES",
                       QStringLiteral("           CSSL          %pCSLL                      PIS/PASEP         %PIS    "
                                      "                 COFINS     %COFINS"),
                       120, 900, 7320,
                       {{"LBLvTotRetCSLL", "CSSL"},
                        {"LBLpCSLL", "%pCSLL"},
                        {"LBLvTotRetPis", "PIS/PASEP"},
                        {"LBLpPis", "%PIS"},
                        {"LBLvTotRetCofins", "COFINS"},
                        {"LBLpCofins", "%COFINS"}});
    int y = 1560;
    // The std::pair in the first entry gives the list its element type, so the plain braces and
    // the nullptr convert to it. Six rows of 360 run from 1560 to 3360; the entry without a name
    // is a subheading at 2640.
    for (auto [nome, texto] : {std::pair{"LBLvRETENCAOFEDERAL", "( - ) Retençoes Federais"},
                               {"LBLvTotDescInCond", "( - ) Desconto Incondicionado"},
                               {"LBLvTotDescCond", "( - ) Desconto Condicionado"},
                               {nullptr, "OUTRAS RETENÇOES"},
                               {"LBLvTotISSRet", "( - ) ISS Retido"},
                               {"LBLvLIQUIDO", "(= )Valor Liquido "}}) {
        if (nome) {
            // The caption's name is the value's name with its first three letters replaced by
            // LBLM: LBLvLIQUIDO gives LBLMvLIQUIDO. Names in the list must therefore start with
            // LBL. The offset of 15 centres a caption 240 high beside a value 270 high.
            legenda(qPrintable(QStringLiteral("LBLM") + QLatin1String(nome + 3)), texto, 120, y + 15, 3000);
            valor(nome, 3240, y, 1800);
        } else {
            legenda("LBLMOUTRAS_RETENCOES", texto, 120, y + 15, 3000);
        }
        y += 360;
    }
    // the right column stands clear of the retentions' heading line
    const int d = 7800;
    // The heading line on the left ends at 120 + 7320 = 7440, so a column at 7800 clears it by
    // 360; this caption ends at 11040, inside the frame's 11160.
    legenda("LBLMBC_IRRF", "BASE CALCULO IRRF -IMPOSTO RETIDO", d, 300, 3240);
    valor("LBLvTotBC_IRRF", d, 540, 1000);
    valor("LBLvTotIRRF", d + 1080, 540, 1000);
    legenda("LBLMBC_INSS", "BASE CALCULO -INSS -PREVIDENCIA", d, 900, 3240);
    valor("LBLvTotBC_RetPrev", d, 1140, 1000);
    valor("LBLvTotRetPrev", d + 1080, 1140, 1000);
    // The rates take a third place in the rows of the IRRF and INSS amounts, from 9960 to 10960.
    if (terceiro) {
        valor("LBLpIRPJ", d + 2160, 540, 1000);
        valor("LBLpINSS", d + 2160, 1140, 1000);
    }
    // Back to the top of the left column's rows, so both columns line up; the last value here ends
    // at 2280 + 270 = 2550, above the options at 2760.
    y = 1560;
    for (auto [nome, texto] : {std::pair{"LBLvTotBC_Iss", "Base Calculo Iss .:"},
                               {"LBLpISS", "Aliquota Iss .:"},
                               {"LBLvTotIss", "Valor do  Iss  .:"}}) {
        legenda(qPrintable(QStringLiteral("LBLM") + QLatin1String(nome + 3)), texto, d, y + 15, 1600);
        valor(nome, d + 1680, y, 1400);
        y += 360;
    }
    ocultos(valores, {"LBLvTotPIS", "LBLvTotCOFINS", "LBLvTotCSLL"});
    if (terceiro) {
        ocultos(valores, {"LBLcRT"});
        // Neither option is checked here.
        auto* sim = criar<Opcao>("OPTISS_SIM", d, 2760, 1500, 270, valores);
        sim->setText(QStringLiteral("ISS-RETER"));
        auto* nao = criar<Opcao>("OPTISS_NAO", d + 1620, 2760, 1560, 270, valores);
        nao->setText(QStringLiteral("ISS-NÃO RETER"));
    }

    // --- the issuer and addressee
    auto* dest = moldura("FRADESTINATARIO", TABGERAL->pagina(paginaDestinatario), 60, 60, LF, AF, "");
    // The recipient's row starts at 3000 instead of the default 3480, which makes room for the
    // codes frame from 4080 to 4980. This call also sets the two button pointers that the next
    // step uses.
    partesDaNota(dest, LF, "EMITENTE ", BTEMITENTE, BTDESTINATARIO, 3000);
    // the parties' details are not shown from these screens
    semAcaoNestaVersao({BTEMITENTE, BTDESTINATARIO});
    // the own invoice shows its customer's codes; the supplier's keeps them hidden
    if (terceiro) {
        // Both branches create the same three labels, so code that reaches them by name works for
        // either invoice.
        ocultos(dest, {"LBLIDtRS", "LBLCRS", "LBLCMZ"});
    } else {
        auto* codigos = moldura("FRACODIGOS_RS", dest, 960, 4080, 6000, 900, "");
        campos(codigos, 120, {{"LBLIDtRS", "TIPO"}, {"LBLCRS", "CODIGO"}, {"LBLCMZ", "CMZ"}});
    }

    // campos creates the combos by name and returns nothing, so the members are looked up once the
    // fields exist.
    CMBTIPO_RPS = controleComo<Combo>(QStringLiteral("CMBTIPO_RPS"));
    CMBNATUREZANFSE = controleComo<Combo>(QStringLiteral("CMBNATUREZANFSE"));
}

}  // namespace fiscal_detail
