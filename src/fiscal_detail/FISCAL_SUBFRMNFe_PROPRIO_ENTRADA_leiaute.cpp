// The own inbound NF-e detail's controls: the ten pages of TABGERAL with their nested strips,
// frames, labels and grids, the status frame and the buttons.

#include "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"

#include <algorithm>
#include <array>
#include <tuple>

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// Sizes are in the design's units, which px() turns into pixels. The pairs nest: a frame stands at
// 60, 60 on its page, so a frame of AF ends at 60 + 5280 = 5340 and leaves 435 of AP for the tab
// row. A nested strip is LF by AF + 60, and a frame of AN ends at 4800 of its 5340. Changing one
// pair means checking the others.
constexpr int LP = 11685, AP = 5775;  // TABGERAL
constexpr int LF = 11400, AF = 5280;  // a frame on one of its pages
constexpr int LN = 11160, AN = 4740;  // a frame on a nested strip's page

}  // namespace

namespace {

// The height a value label takes at its font size.
int alturaDaFonte(double pontos)
{
    // The tests run from the largest size down and the first match wins, so a new step must keep
    // that order. 13.5 points gives 390 and 9.75 gives 300, while 8.25 and 0 (the form's own font)
    // fall through to 270.
    if (pontos >= 24) return 600;
    if (pontos >= 18) return 480;
    if (pontos >= 13.5) return 390;
    if (pontos >= 12) return 360;
    if (pontos >= 9.75) return 300;
    return 270;
}

// Plain colours are written blue-green-red: LARANJA 0x0080FF is red 255, green 128, blue 0. Values
// with the top bit set, such as JANELA 0x80000005, are Windows system colour indexes. The type is
// long long so that these stay positive; in a signed 32-bit int they would turn negative, and
// faixa reads a negative colour as "keep the default".
constexpr long long VERDE = 0x00FF00, LARANJA = 0x0080FF, SALMAO = 0x80C0FF, BRANCO = 0xFFFFFF, CINZA_CLARO = 0xE0E0E0,
                    JANELA = 0x80000005, SOMBRA = 0x80000010, REALCE = 0x8000000D, TEXTO_REALCE = 0x8000000E,
                    TITULO_ATIVO = 0x80000002, AMARELO_CLARO = 0xC0FFFF, VERDE_CLARO = 0xC0FFC0, AZUL_ESCURO = 0xC00000;

}  // namespace

// Works in two passes, the first for the band's height and the second to place the controls. A
// name must begin with a three-letter prefix, because the title's name is built from the rest of
// it. Names are read as Latin-1 and titles as UTF-8, so accents belong in the titles.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::faixa(QWidget* pai, int& y, std::initializer_list<ValorFaixa> valores)
{
    int x = 120, altura = 270;
    // The tallest value sets how far y moves, while each label keeps the height of its own font.
    // With 18 and 9.75 points in one band the step is 240 + 480 + 60 = 780, and the smaller label
    // leaves a gap below it.
    for (const ValorFaixa& v : valores) altura = std::max(altura, alturaDaFonte(v.pontos));
    for (const ValorFaixa& v : valores) {
        const QString n = QString::fromLatin1(v.nome);
        // A value without a title still sits 240 below y, in line with its neighbours. That lets
        // the title of the value before it reach over both by way of larguraTitulo.
        if (v.titulo) {
            // The first three letters are replaced by LBLM: LBLNR_FISCAL gets the title
            // LBLMNR_FISCAL. Code that looks a title up by name depends on this rule.
            auto* t = criar<Rotulo>(QStringLiteral("LBLM") + n.mid(3), x, y,
                                    v.larguraTitulo ? v.larguraTitulo : v.largura, 240, pai);
            t->setText(QString::fromUtf8(v.titulo));
            if (v.fundoTitulo >= 0) t->setBackColor(v.fundoTitulo);
        }
        auto* l = criar<Rotulo>(n, x, y + 240, v.largura, alturaDaFonte(v.pontos), pai);
        // The test is for 0 or more because 0 is a real colour, black; -1 leaves the label as
        // criar made it.
        if (v.fundo >= 0) l->setBackColor(v.fundo);
        if (v.texto >= 0) l->setForeColor(v.texto);
        if (v.pontos > 0) l->setFontSize(v.pontos);
        l->setFontBold(v.negrito);
        l->setAlignment(v.esquerda ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // The step uses the value's width and not the title's, so a wide title runs over the
        // values that follow and does not push them right.
        x += v.largura + 60;
    }
    // The caller's y now stands at the next band, so the order of the calls is the order down the
    // page. A band at 13.5 points moves it by 240 + 390 + 60 = 690.
    y += 240 + altura + 60;
}

// The pages of the note's record (Prenota, Total Fiscal, Financeiro, Compra, Transporte, Dados
// AD): each band's titles over its values, in the design's colours and fonts.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::criarPaginasDaNota()
{
    // --- "PreNota"
    auto* pren = moldura("FRAPRENOTA_PRENOTAFISCAL", TABPRENOTA->pagina(0), 60, 60, LN, AN, "PRENOTA");
    // y restarts for each frame, as positions count from the frame's own corner; 240 leaves room
    // for the caption at the top.
    int y = 240;
    // The fields are positional: after bold and left-aligned come the text colour and then the
    // title's background, so a -1 in the eighth place only skips the text colour. The widths and
    // gaps add up to 1800 + 60 + 7020 + 60 + 1800 = 10740, the full band that many frames of this
    // width keep to.
    faixa(pren, y,
          {{"LBLNR_FISCAL", "NR FISCAL", 1800, JANELA, 12, true, false, -1, LARANJA},
           {"LBLNATUREZA_OPERACAO", "NATUREZA DA OPERAÇÃO", 7020, BRANCO, 12, true, true, REALCE, LARANJA},
           {"LBLCNOP", "cNOP", 1800, JANELA, 9.75, false, false, -1, LARANJA}});
    faixa(pren, y,
          {{"LBLTIPO_PRENOTA", "TIPO DE PRENOTA FISCAL", 8880, SALMAO, 13.5, true, true, -1, VERDE},
           {"LBLIDtPRNF", "IDtPRNF", 1800, SALMAO, 13.5, true, false, -1, VERDE}});
    faixa(pren, y,
          {{"LBLNOME_PRENOTA", "PRENOTA FISCAL", 8880, SALMAO, 13.5, true, true, -1, VERDE},
           {"LBLPRNF", "PRNF", 1800, SALMAO, 13.5, true, false, -1, VERDE}});

    auto* rmr = moldura("FRAPRENOTA_RMR", TABPRENOTA->pagina(1), 60, 60, LN, AN, "");
    y = 240;
    faixa(rmr, y,
          {{"LBLRMR", "RMR", 1800, 0xFFFF80, 13.5, true, false, -1, VERDE},
           {"LBLFC_DT_HR_EM_RMR", "EMITIDO POR -DATA E HORA", 8880, BRANCO, 13.5, true, false, -1, VERDE}});
    faixa(rmr, y,
          {{"LBLTIPO_RMR", "TIPO DE RMR", 8880, AMARELO_CLARO, 13.5, true, false, -1, VERDE},
           {"LBLIDtRMR", nullptr, 1800, AMARELO_CLARO, 13.5, true, true}});
    faixa(rmr, y, {{"LBLTIPO_PROTOCOLO", "PROTOCOLO DE ENTRADA", 10740, JANELA, 0, false, false, -1, 0xC0C0FF}});

    auto* rmerc = moldura("FRAPRENOTA_RMERC", TABPRENOTA->pagina(2), 60, 60, LN, AN, "");
    y = 240;
    faixa(rmerc, y,
          {{"LBLDT_HR_EM_RMERC", "DATA E HORA -RECEBIMENTO DA MERCADORIA", 5340, BRANCO, 9.75, true, false, -1, VERDE},
           {"LBLSITUACAO_RMERC", "SITUAÇÃO DO RMERC", 5340, JANELA, 0, false, true, -1, 0xFFC0C0}});
    faixa(rmerc, y,
          {{"LBLTIPO_RMERC", "TIPO DE RMERC", 8880, JANELA, 0, false, true}, {"LBLIDtRMERC", nullptr, 1800, JANELA}});
    // Placed by hand since this value is 540 high to hold wrapped text, a height faixa cannot
    // give. The two bands above have moved y to 240 + 600 + 570 = 1410, so the text ends at 2190.
    criar<Rotulo>("LBLMOBSERV_RMERC", 120, y, 10740, 240, rmerc)
        ->setText(QStringLiteral("OBSERVAÇÕES DO RECEBIMENTO-maximo de 255 caracters"));
    rotulo(QStringLiteral("LBLMOBSERV_RMERC"))->setBackColor(VERDE);
    auto* obs = criar<Rotulo>("LBLOBSERV_RMERC", 120, y + 240, 10740, 540, rmerc);
    obs->setBackColor(BRANCO);
    obs->setWordWrap(true);
    obs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The top is a fixed 2640 and does not follow y, so another band above would have to fit in
    // the 450 units left under the remarks. The height AN - 2700 ends the grid at 4680, 60 above
    // the frame's bottom.
    GRIDRMERC = criar<Grade>("GRIDRMERC", 120, 2640, 10935, AN - 2700, rmerc);
    GRIDRMERC->setFixedCols(1);

    // the fiscal-book entry: titles on light grey, texts and dates on white, codes on the window
    auto* arqlf = moldura("FRAPRENOTA_ARQLF", TABPRENOTA->pagina(3), 60, 60, LN, AN, "");
    y = 240;
    // Two titles cover two values each: 900 + 60 + 4380 = 5340 is the code, the gap and its text.
    // If one of these widths changes, larguraTitulo has to change with it.
    faixa(arqlf, y,
          {{"LBLIDF_EM", "IDF_EM-IDENTIFICAÇÃO DO EMITENTE DA NOTA FISCAL", 900, JANELA, 9.75, true, false, -1,
            CINZA_CLARO, 5340},
           {"LBLIDENTIFICAO_EMISSOR", nullptr, 4380, BRANCO, 9.75, true},
           {"LBLTLDF", "TLF-TIPO DE LANÇAMENTO FISCAL", 900, JANELA, 9.75, true, false, -1, CINZA_CLARO, 5340},
           {"LBLLDF", nullptr, 4380, BRANCO, 9.75, true}});
    faixa(arqlf, y,
          {{"LBLIDtOFE", "IDtOFE", 900, JANELA, 8.25, true, false, -1, CINZA_CLARO},
           {"LBLTIPO_OFE", "TIPO DE OFE", 9780, BRANCO, 8.25, true, true, -1, CINZA_CLARO}});
    faixa(
        arqlf, y,
        {{"LBLOPERACAO_ESPECIFICA", "OFE-OPERAÇÃO ESPECIFICA", 9780, BRANCO, 9.75, true, false, -1, CINZA_CLARO, 10740},
         {"LBLOFE", nullptr, 900, JANELA}});
    faixa(arqlf, y,
          {{"LBLSITUACAODOCFISCAL", "SITUAÇÃO DO DOCUMENTO FISCAL", 9780, BRANCO, 9.75, true, true, -1, CINZA_CLARO,
            10740},
           {"LBLIDsitdf", nullptr, 900, JANELA, 9.75, true}});
    // Six equal values fill the same band: 6 * 1740 + 5 * 60 = 10740.
    faixa(arqlf, y,
          {{"LBLDT_LDF", "DT LDF", 1740, BRANCO, 9.75, true, false, -1, CINZA_CLARO},
           {"LBLDT_VDF", "DT VDF", 1740, BRANCO, 9.75, true, false, -1, CINZA_CLARO},
           {"LBLDATA_EMISSAO", "DATA EMISSÃO", 1740, BRANCO, 9.75, true, false, REALCE, CINZA_CLARO},
           {"LBLHORA_EMISSAO", "HORA EMISÃO", 1740, BRANCO, 9.75, true, false, REALCE, CINZA_CLARO},
           {"LBLdSaiEnt", "DATA SAIDA", 1740, BRANCO, 9.75, true, false, -1, CINZA_CLARO},
           {"LBLhSaiEnt", "HORA SAIDA", 1740, BRANCO, 9.75, true, false, -1, CINZA_CLARO}});

    auto* arqsf = moldura("FRAPRENOTA_ARQSF", TABPRENOTA->pagina(4), 60, 60, LN, AN, "");
    // This pair has its title beside the value instead of above it, so it is placed without faixa,
    // and y is then set by hand to 840, below its 240 + 480.
    auto* maef = criar<Rotulo>("LBLMnAEF", 120, 240, 900, 480, arqsf);
    maef->setText(QStringLiteral("nAEF"));
    maef->setBackColor(0x00C0C0);
    maef->setAlignment(Qt::AlignCenter);
    auto* aef = criar<Rotulo>("LBLnAEF", 1080, 240, 2400, 480, arqsf);
    aef->setFontSize(18);
    aef->setFontBold(true);
    aef->setBackColor(JANELA);
    y = 840;
    faixa(arqsf, y,
          {{"LBLTIPO_TLDF", "IDtTLF -TIPO DE LANÇAMENTO DO DOCUMENTO FISCAL", 8880, JANELA, 0, false, true, -1,
            0x00C0C0, 10740},
           {"LBLIDtTLF", nullptr, 1800, JANELA}});
    // The grid takes what the band leaves: y is 840 + 570 = 1410 here, so the height is 4740 -
    // 1410 - 120 = 3210. A further band would move the grid down and shrink it by the same amount.
    GRIDRELNOTA_ARQSF = criar<Grade>("GRIDRELNOTA_ARQSF", 120, y, LN - 240, AN - y - 120, arqsf);
    GRIDRELNOTA_ARQSF->setFixedCols(1);

    // --- "Total Fiscal": the values at 13.5 points in bold, a band's four of one width
    auto* fis = moldura("FRAFISCAL", TABGERAL->pagina(4), 60, 60, LF, AF, "");
    // The first entry has to spell out std::tuple, because the loop takes the element type from it
    // and the plain braces after it are converted to that type.
    for (auto [titulo, nome, x] :
         {std::tuple{"TOTAL NOTA FISCAL", "LBLvTotNF", 120}, {"TOTAL DOS PRODUTOS", "LBLvTotPROD", 5700}}) {
        auto* t = criar<Rotulo>(QStringLiteral("LBLM") + QString::fromLatin1(nome).mid(3), x, 120, 2400, 390, fis);
        t->setText(QString::fromUtf8(titulo));
        t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Title and value share a row: from x 120 the value starts at 2580 and ends at 5520, clear
        // of the second pair at 5700.
        auto* v = criar<Rotulo>(QString::fromLatin1(nome), x + 2460, 120, 2940, 390, fis);
        v->setFontSize(13.5);
        v->setFontBold(true);
        v->setBackColor(TEXTO_REALCE);
        v->setForeColor(TITULO_ATIVO);
        v->setAlignment(Qt::AlignCenter);
    }
    y = 660;
    // Takes name, title and background for four values and leaves the rest to faixa. Four widths
    // of 2730 with three gaps make 11100, which from x 120 ends at 11220 in a frame of 11400. y is
    // captured by reference, so each call lands under the one before.
    const auto quatro = [&](std::array<std::tuple<const char*, const char*, long long>, 4> l) {
        faixa(fis, y,
              {{std::get<0>(l[0]), std::get<1>(l[0]), 2730, std::get<2>(l[0]), 13.5, true},
               {std::get<0>(l[1]), std::get<1>(l[1]), 2730, std::get<2>(l[1]), 13.5, true},
               {std::get<0>(l[2]), std::get<1>(l[2]), 2730, std::get<2>(l[2]), 13.5, true},
               {std::get<0>(l[3]), std::get<1>(l[3]), 2730, std::get<2>(l[3]), 13.5, true}});
    };
    // The extra pair of braces belongs to the plain array inside std::array. Five such bands of
    // 690 take y from 660 to 4110, within the frame's 5280.
    quatro({{{"LBLvTotBCICMS", "BASE ICMS", BRANCO},
             {"LBLvTotBCIST", "BASE ICMSST", BRANCO},
             {"LBLvTotBCPIS", "BC PIS", BRANCO},
             {"LBLvTotBCCOFINS", "BC COFINS", BRANCO}}});
    quatro({{{"LBLvTotICMS", "ICMS", BRANCO},
             {"LBLvTotICMSDESON", "ICMS DESONERAÇÃO", BRANCO},
             {"LBLvTotPIS", "PIS", BRANCO},
             {"LBLvTotCOFINS", "COFINS", BRANCO}}});
    quatro({{{"LBLvTotABTTRIB", "ABAT. TRIBUTOS", BRANCO},
             {"LBLvTotIIMPORT", "IMPOSTO IMPORTAÇÃO", JANELA},
             {"LBLvTotPISST", "PISST", BRANCO},
             {"LBLvTotCOFINSST", "COFINSST", BRANCO}}});
    quatro({{{"LBLvTotFCP", "FCP", TEXTO_REALCE},
             {"LBLvTotFCPST", "FCPST", TEXTO_REALCE},
             {"LBLvTotFCPUF_Dest", "FCPUFDest", TEXTO_REALCE},
             {"LBLvTotFCPSTRet", "FCPSTRet", TEXTO_REALCE}}});
    quatro({{{"LBLvTotTRIB", "TOTAL IMPOSTOS", TEXTO_REALCE},
             {"LBLvTotIPIdev", "IPI DEVOLVIDO", TEXTO_REALCE},
             {"LBLvTotICMSUF_Dest", "ICMS UF DESTINO", TEXTO_REALCE},
             {"LBLvTotICMSUF_Rem", "ICMS UF REMETENTE", TEXTO_REALCE}}});

    // --- "Financeiro"
    auto* desp = moldura("FRAFIN_DESPESA", TABFIN->pagina(0), 60, 60, LN, AN, "");
    y = 240;
    // The colour in the eighth place is the text's here, not the title's background as in the
    // bands that put -1 there.
    faixa(desp, y,
          {{"LBLnLDesp", "nLDesp", 2400, JANELA, 13.5, true, false, TITULO_ATIVO},
           {"LBLNR_DESPESA", "NR DESPESA", 2400, JANELA, 13.5, true, false, TITULO_ATIVO}});
    faixa(desp, y, {{"LBLDESPESA", "TIPO DE DESPESA", 10740, JANELA, 13.5, true, false, TITULO_ATIVO}});
    // A hidden label has no place in the layout: it takes just a name and a parent, and holds a
    // value that other code can reach by that name.
    criarOculto<Rotulo>("LBLIDtDespesa", desp);

    // the values: titles at 8.25 points in bold, some on light grey; a static "R$" before two totals
    auto* val = moldura("FRAFIN_VALORES", TABFIN->pagina(1), 60, 60, LN, AN, "");
    // Used in place of faixa because these titles are bold, which faixa does not offer. Neither
    // this nor valor moves y, so each row below advances it itself.
    const auto titulo = [&](const char* nome, const char* texto, int x, int yy, int l, bool marcado) {
        auto* t = criar<Rotulo>(QString::fromLatin1(nome), x, yy, l, 240, val);
        t->setText(QString::fromUtf8(texto));
        t->setFontBold(true);
        if (marcado) t->setBackColor(CINZA_CLARO);
    };
    // Returns the label so that a caller can put a fixed text in it, as the two "R$" labels do. A
    // background of -1 keeps the default.
    const auto valor = [&](const char* nome, int x, int yy, int l, long long fundo, double pontos = 13.5,
                           long long texto = -1) {
        auto* v = criar<Rotulo>(QString::fromLatin1(nome), x, yy, l, alturaDaFonte(pontos), val);
        if (fundo >= 0) v->setBackColor(fundo);
        if (texto >= 0) v->setForeColor(texto);
        v->setFontSize(pontos);
        v->setFontBold(true);
        v->setAlignment(Qt::AlignCenter);
        return v;
    };
    // Group k starts at 120 + k * (g + 60), that is 120, 2820, 5520 and 8220, and four groups fill
    // 10740. A sign and its amount split a group as 600 + 60 + (g - 660) = 2640.
    const int g = 2640;  // a group of the band: its title over one or two values
    y = 240;
    titulo("LBLMvTotServ", "TOTAL DE SERVIÇO", 120, y, g, true);
    valor("LBLSIGLA_SERV", 120, y + 240, 600, -1);
    valor("LBLvTotServ", 780, y + 240, g - 660, -1);
    titulo("LBLMvTotVda", "TOTAL VENDA", 120 + g + 60, y, g, true);
    valor("LBLSIGLA_VDA", 120 + g + 60, y + 240, 600, -1);
    valor("LBLvTotVda", 780 + g + 60, y + 240, g - 660, -1);
    titulo("LBLMvTotFat", "TOTAL ", 120 + 2 * (g + 60), y, g, true);
    valor("LBLRS_vTotFat", 120 + 2 * (g + 60), y + 240, 600, -1)->setText(QStringLiteral("R$"));
    valor("LBLvTotFat", 780 + 2 * (g + 60), y + 240, g - 660, -1);
    // The same step of 690 that faixa makes for 13.5 points; a larger font in one of these rows
    // would need a larger step.
    y += 240 + 390 + 60;
    titulo("LBLMDOCUMENTO", "DOCUMENTO", 120, y, 2 * g + 60, false);
    valor("LBLDOCUMENTO", 120, y + 240, 2 * g + 60, JANELA);
    // One title over two values, in groups 2 and 3: 2 * g + 60 = 5340 is both widths with the gap
    // between them.
    titulo("LBLMCTRLE", "CTRLE ", 120 + 2 * (g + 60), y, 2 * g + 60, false);
    valor("LBLCTRLE", 120 + 2 * (g + 60), y + 240, g, JANELA);
    valor("LBLNR_CTRLE", 120 + 3 * (g + 60), y + 240, g, JANELA, 13.5, TITULO_ATIVO);
    y += 240 + 390 + 60;
    titulo("LBLMvTotFRETE", "VALOR FRETE", 120, y, g, true);
    valor("LBLvTotFRETE", 120, y + 240, g, JANELA);
    titulo("LBLMvTotSEGURO", "VALOR SEGURO", 120 + g + 60, y, g, false);
    valor("LBLvTotSEGURO", 120 + g + 60, y + 240, g, JANELA);
    titulo("LBLMvTotDESC", "VALOR DESC", 120 + 2 * (g + 60), y, g, false);
    valor("LBLvTotDESC", 120 + 2 * (g + 60), y + 240, g, JANELA, 13.5, TITULO_ATIVO);
    titulo("LBLMMOEDA_ORIGINAL", "MOEDA", 120 + 3 * (g + 60), y, g, true);
    // The name takes g - 900 = 1740 and the code starts 60 further on, at g - 840 = 1800 within
    // the group, so both end with the group at 2640. At 9.75 points they are 300 high in a row
    // stepped for 390.
    valor("LBLMOEDA_ORIGINAL", 120 + 3 * (g + 60), y + 240, g - 900, JANELA, 9.75);
    valor("LBLCFMO", 120 + 3 * (g + 60) + g - 840, y + 240, 840, JANELA, 9.75);
    y += 240 + 390 + 60;
    titulo("LBLMvTotOUTROS", "VALOR OUTROS", 120, y, g, true);
    valor("LBLvTotOUTROS", 120, y + 240, g, JANELA);
    titulo("LBLMvTotIPI", "IPI", 120 + g + 60, y, g, false);
    valor("LBLvTotIPI", 120 + g + 60, y + 240, g, JANELA);
    titulo("LBLMvTotIST", "ICMS ST", 120 + 2 * (g + 60), y, g, false);
    valor("LBLvTotIST", 120 + 2 * (g + 60), y + 240, g, JANELA);
    titulo("LBLMvTotValor", "VALOR FATURA/DUPLICATA", 120 + 3 * (g + 60), y, g, true);
    valor("LBLRS_vTotValor", 120 + 3 * (g + 60), y + 240, 600, JANELA)->setText(QStringLiteral("R$"));
    valor("LBLvTotValor", 780 + 3 * (g + 60), y + 240, g - 660, JANELA);

    // the payment: titles on the button shadow, values on light yellow
    auto* pag = moldura("FRAFIN_PAGTO", TABFIN->pagina(2), 60, 60, LN, AN, "");
    y = 120;
    faixa(pag, y,
          {{"LBLvOrig", "VL.ORIGINAL (vOrig)", 2100, AMARELO_CLARO, 13.5, true, false, -1, SOMBRA},
           {"LBLvDesc", "Desconto (vDesc)", 2100, AMARELO_CLARO, 13.5, true, false, -1, SOMBRA},
           {"LBLvLiq", "VL. LIQUIDO (vLiq)", 2100, AMARELO_CLARO, 13.5, true, false, -1, SOMBRA},
           {"LBLvPag", "VL.PAGO (vPag)", 2100, AMARELO_CLARO, 13.5, true, false, -1, SOMBRA},
           {"LBLvTroco", "VL.TROCO (vTroco)", 2100, AMARELO_CLARO, 13.5, true, false, -1, SOMBRA}});
    for (const char* n : {"LBLtPag", "LBLindPag"}) criarOculto<Rotulo>(n, pag);
    auto* op = moldura("FRAOPFI_OPERACAO", pag, 120, y, 6000, 1020, "PAGAMENTO");
    // The inner frame has its own counter: y must stay at the frames' top, 810, because the frames
    // beside it and the grid below are still placed from it.
    int yo = 300;
    faixa(op, yo,
          {{"LBLTIPO_OPFI", "TIPO PAGAMENTO", 1860, -1, 13.5, true},
           {"LBLFORMA_OPFI", "FORMA PAGAMENTO", 1860, -1, 13.5, true},
           {"LBLOPERACAO_FINANCEIRA", "PAGAMENTO", 1860, -1, 13.5, true}});
    for (const char* n : {"LBLOpfi", "LBLfOpfi", "LBLTOpfi"}) criarOculto<Rotulo>(n, op);
    auto* parc = moldura("FRAOPFI_PARCELA", pag, 6240, y, LN - 6360, 1020, "FORMA DE PARCELAMENTO");
    criar<Rotulo>("LBLMTPAR", 120, 300, 1500, 270, parc)->setText(QStringLiteral("NR PARCELA.:"));
    criar<Rotulo>("LBLTPAR", 1680, 300, 1200, 270, parc);
    criar<Rotulo>("LBLPRAZO_OPFI", 120, 600, LN - 6600, 270, parc);
    criarOculto<Rotulo>("LBLpOPFI", parc);
    // Has exactly the rectangle of FRAOPFI_PARCELA, so only one of the two can be read at a time.
    // Moving or resizing one means doing the same to the other.
    auto* vcto = moldura("FRAOPFI_VENCTO", pag, 6240, y, LN - 6360, 1020, "");
    campos(vcto, 240, {{"LBLDT_VCTO", "VENCIMENTO"}}, 2);
    // Starts 60 under the frames of 1020 and stops 120 above the bottom: with y at 810 it runs
    // from 1890 to 4620.
    GRIDPAGAMENTO = criar<Grade>("GRIDPAGAMENTO", 120, y + 1080, LN - 240, AN - y - 1200, pag);
    GRIDPAGAMENTO->setFixedCols(1);
    GRIDINFOPag = gradeNoQuadro("FRAFIN_DETPAGTO", TABFIN->pagina(3), LN, AN, "COBRANÇA", "GRIDINFOPag");
    GRIDINFOPag->setFixedCols(1);
    GRIDOCF = gradeNoQuadro("FRAFIN_OCF", TABFIN->pagina(4), LN, AN, "Ordem de Compra", "GRIDOCF");
    GRIDOCF->setFixedCols(1);
    GRIDOCF->setBackColorBkg(0x808080);
    // the single order: its words over the middle of the value, the value large on light green
    auto* ocfsel = moldura("FRAFIN_OCF_SEL", TABFIN->pagina(4), 60, 60, LN, AN, "Ordem de Compra - OCF");
    auto* mocf = criar<Rotulo>("LBLMOCF", 120, 360, LN - 240, 240, ocfsel);
    mocf->setText(QStringLiteral("ORDEM COMPRA"));
    mocf->setAlignment(Qt::AlignCenter);
    mocf->setForeColor(AZUL_ESCURO);
    // The height of 600 is what alturaDaFonte gives for 24 points; it is written out here and has
    // to follow the font size.
    auto* ocf = criar<Rotulo>("LBLOCF", 120, 600, LN - 240, 600, ocfsel);
    ocf->setFontSize(24);
    ocf->setFontBold(true);
    ocf->setBackColor(VERDE_CLARO);
    ocf->setAlignment(Qt::AlignCenter);
    criarOculto<Rotulo>("LBLNR_OCF", ocfsel);

    // --- "Compra"
    auto* aq = moldura("FRACOMPRA_AQUISICAO", TABCOMPRA->pagina(0), 60, 60, LN, AN, "PCFOR-PEDIDO AO FORNECEDOR");
    y = 300;
    // The height comes from the value at 18 points, so the one beside it at 9.75 is 300 high in a
    // row of 480.
    faixa(aq, y,
          {{"LBLNR_PCFOR", "PCFOR", 2400, JANELA, 18, true, false, -1, 0x00FFFF},
           {"LBLNOME_ESTOQUE", "TIPO DE ESTOQUE", 8280, 0x80FFFF, 9.75, true}});
    faixa(aq, y,
          {{"LBLnCPRA", "NR COMPRA", 2400, 0xFFFF80, 13.5, true, false, -1, CINZA_CLARO},
           {"LBLNOME_AQUISICAO", "TIPO DE COMPRA", 8280, JANELA, 18, true}});
    criarOculto<Rotulo>("LBLTE", aq);

    // --- "Transporte": titles on the button shadow, 9.75 points in bold
    auto* tr = moldura("FRATRANSPORTE", TABGERAL->pagina(7), 60, 60, LF, AF, "");
    // The parent is a parameter because the same helper serves the outer frame and the carrier's
    // frame inside it, and x and y count from whichever is passed. Titles stand beside or above
    // their values, which is why the places are given one by one.
    const auto tituloTr = [&](QWidget* pai, const char* nome, const char* texto, int x, int yy, int l, double pontos) {
        auto* t = criar<Rotulo>(QString::fromLatin1(nome), x, yy, l, 300, pai);
        t->setText(QString::fromUtf8(texto));
        t->setBackColor(SOMBRA);
        t->setFontSize(pontos);
        t->setFontBold(true);
    };
    const auto valorTr = [&](QWidget* pai, const char* nome, int x, int yy, int l, bool esquerda, double pontos = 0) {
        auto* v = criar<Rotulo>(QString::fromLatin1(nome), x, yy, l, 300, pai);
        v->setAlignment(esquerda ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        if (pontos > 0) v->setFontSize(pontos);
        v->setBackColor(JANELA);
    };
    tituloTr(tr, "LBLMMODALIDADE_FRETE", "MODALIDADE DE FRETE", 120, 240, 2700, 9.75);
    valorTr(tr, "LBLMODALIDADE_FRETE", 2880, 240, 6000, true);
    criarOculto<Rotulo>("LBLMODFRETE", tr);
    // no picture in this program: the button says what it opens
    BTTRANSPORTE = criar<Botao>("BTTRANSPORTE", LF - 1680, 240, 1560, 420, tr);
    BTTRANSPORTE->setText(QStringLiteral("Transporte"));
    BTTRANSPORTE->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 255)"));
    auto* transp = moldura("FRATRANSPORTADORA", tr, 120, 840, LF - 240, 2280, "");
    // Half of the inner frame, 5580. The left column's values end there, and the right column runs
    // from meio + 60 = 5640 to 11040, 120 short of the frame's edge.
    const int meio = (LF - 240) / 2;
    tituloTr(transp, "LBLMTIPO_CTRLR", "Tipo de Entrada .:", 120, 300, 2100, 9.75);
    valorTr(transp, "LBLTIPO_CTRLR", 2280, 300, meio - 2280, true);
    tituloTr(transp, "LBLMTIPO_EMB", "EMBALAGEM VOLUME(S)", meio + 60, 60, meio - 180, 9.75);
    valorTr(transp, "LBLTIPO_EMB", meio + 60, 360, meio - 180, false);
    tituloTr(transp, "LBLMFRETE", "CONTA FRETE .:", 120, 720, 2100, 9.75);
    valorTr(transp, "LBLNOME_FRETE", 2280, 720, meio - 2280, true);
    tituloTr(transp, "LBLMQTD_VOL", "TOTAL DOS VOLUME(S) .:", meio + 60, 720, 2700, 8.25);
    // Starts 60 after its title, at 5640 + 2700 + 60 = 8400 = meio + 2820, and the width meio -
    // 2940 = 2640 brings it to the column's end at 11040.
    valorTr(transp, "LBLQTD_VOL", meio + 2820, 720, meio - 2940, false, 12);
    for (const char* n : {"LBLIDtCTRLR", "LBLcFRETE"}) criarOculto<Rotulo>(n, transp);
    auto* coleta =
        moldura("FRACOLETA", transp, 120, 1080, meio - 180, 660, "INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:");
    valorTr(coleta, "LBLTIPO_COLETA", 120, 300, meio - 420, true);
    // Spans both columns and starts at 1800, just under the collection frame, which ends at 1080 +
    // 660 = 1740.
    auto* transportadora = criar<Rotulo>("LBLTRANSPORTADORA", 120, 1800, LF - 480, 390, transp);
    transportadora->setFontSize(13.5);
    transportadora->setFontBold(true);
    transportadora->setBackColor(VERDE_CLARO);
    // Stands on the outer frame, below the carrier's frame, which ends at 840 + 2280 = 3120. The
    // height AF - 3360 = 1920 leaves 120 at the bottom.
    GRIDESPECIEVOL = criar<Grade>("GRIDESPECIEVOL", 120, 3240, LF - 240, AF - 3360, tr);
    GRIDESPECIEVOL->setFixedCols(1);

    // --- "Dados AD": the two texts in bold at 9.75 points
    auto* ad = moldura("FRADADOSAD", TABGERAL->pagina(8), 60, 60, LF, AF, "Dados Adicionais-Fisco-Contribuinte");
    // Has to run before the loop below, which finds the two text labels by name to style them.
    textosAdicionais(ad, LF - 240, 300, 2760, 2340);
    for (const char* n : {"LBLinfAdFisco", "LBLinfAdCpl"}) {
        Rotulo* l = rotulo(QString::fromLatin1(n));
        l->setFontSize(9.75);
        l->setFontBold(true);
        l->setForeColor(REALCE);
        l->setBackColor(JANELA);
    }
}

// Gives the widget pointers declared in the header their values; they have no initial value there,
// so nothing may use them before this has run. The steps depend on each other: a strip must have
// its tabs before its pages are filled, and a control must exist before it is looked up by name.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::criarControles()
{
    // --- the command buttons
    const char* produtos = "IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL";
    botaoComando(BTRPROD, "BTRPROD", 120, "Rprod", produtos);
    botaoComando(BTFEF, "BTFEF", 1200, "Ficha AEF", produtos);
    botaoComando(BTFFD, "BTFFD", 2280, "FFD", produtos);
    botoesNotaFiscal(BTPDF, BTDANFE, BTAJUDA, BtSair);

    // --- the status frame
    quadroStatus({{&LBLFORMULARIO, "LBLFORMULARIO"},
                  {&LBLPRC, "LBLPRC"},
                  {&LBLPSE, "LBLPSE"},
                  {&LBLPROCESSO, "LBLPROCESSO"},
                  {&LBLSPS, "LBLSPS"}});
    // No criar in this function makes the two status labels; they are looked up by name after the
    // status frame is laid out, so this styling must stay below that call.
    rotulo(QStringLiteral("LBLMSTATUS_MERIDANO"))->setBackColor(0x808080);
    Rotulo* status = rotulo(QStringLiteral("LBLSTATUS_MERIDANO"));
    status->setFontSize(12);
    status->setFontBold(true);
    status->setForeColor(0x8000000D);
    status->setBackColor(0xC0FFC0);
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // --- TABGERAL
    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, LP, AP);
    // The position in this list is the page number used by the calls to pagina and aninhada here
    // and in criarPaginasDaNota, for instance 4 for the totals and 7 for the transport. A tab put
    // in the middle would shift the pages after it.
    TABGERAL->criarAbas({"Nota Fiscal", "PreNota", "Emit Dest", "Produto(s)", "Total Fiscal", "Financeiro", "Compra",
                         "Transporte", "Dados AD", "Ctrl R"});
    const auto aninhada = [this](const char* nome, int pagina, const QStringList& abas) {
        // The strip gets AF + 60 and not AF: it holds a frame of AN placed at 60, and its own tab
        // row needs the rest.
        return abasNaPagina(TABGERAL, nome, pagina, abas, LF, AF + 60);
    };

    // page 0 "Nota Fiscal"
    TABDADOS = aninhada("TABDADOS", 0, {"NFe", "Referencia de Documentos Fiscais", "Detalhes", "CCe"});
    auto* nfe = moldura("FRADADOSNFe_NFe", TABDADOS->pagina(0), 60, 60, LN, AN, "");
    // A Qt child widget does not paint its palette background by default and shows its parent's
    // through; with this on, a colour given to the identification frame becomes visible.
    nfe->setAutoFillBackground(true);
    identificacaoNFe(nfe, 120, {{"LBLIDmDF", "MODELO"}}, {{"LBLINDICA_FINAL", "CONSUMIDOR FINAL"}}, 4);
    chaveDeAcesso(nfe, 2400);
    campos(nfe, 3060,
           {{"LBLNFe_EMITIDAPOR", "NFe EMITIDA POR"},
            {"LBLNFe_LIBERADAPOR", "NFe LIBERADA POR"},
            {"LBLNFe_REGISTRADAPOR", "NFe REGISTRADA POR"}});
    // Hidden holders for the note's raw codes. LBLTpNf is among them and is looked up by name at
    // the end of this function, so it has to stay in the list.
    for (const char* n : {"LBLMDF", "LBLTpNf", "LBLtpAmb", "LBLindPres", "LBLtpEmis", "LBLtpImp", "LBLfinNFe",
                          "LBLidDest", "LBLindFinal", "LBLprocEmi"})
        criarOculto<Rotulo>(QString::fromLatin1(n), nfe);
    GRIDRefDF = gradeNoQuadro("FRADADOSNFe_REF", TABDADOS->pagina(1), LN, AN, "", "GRIDRefDF");
    GRIDRefDF->setFixedCols(1);
    auto* det = moldura("FRADADOSNFe_DETALHES", TABDADOS->pagina(2), 60, 60, LN, AN, "");
    auto* proc = criar<Rotulo>("LBLMPROCESSOEMISSNFE", 120, 240, 3600, 240, det);
    proc->setText(QStringLiteral("PROCESSO DE EMISSÃO DA NFe"));
    auto* pe = criar<Rotulo>("LBLPROCESSOEMISSNFE", 120, 480, LN - 240, 540, det);
    pe->setWordWrap(true);
    auto* cce = moldura("FRACCE", TABDADOS->pagina(3), 60, 60, LN, 900, "Carta de Correção");
    campos(cce, 240, {{"LBLnCCe", "NR CCe"}}, 3);
    // Sits under the letter's number frame, which ends at 60 + 900 = 960. The height AN - 960 =
    // 3780 from 1020 ends at 4800, the same bottom line as a full frame of AN.
    auto* cartas = moldura("FRACCe_CARTAS", TABDADOS->pagina(3), 60, 1020, LN, AN - 960, "");
    GRIDCCe = criar<Grade>("GRIDCCe", 120, 240, LN - 240, AN - 1320, cartas);
    GRIDCCe->setFixedCols(1);

    // page 1 "PreNota"
    TABPRENOTA = aninhada("TABPRENOTA", 1, {"Prenota Fiscal", "RMR", "RMERC", "ArqLF", "ArqSF"});
    // Made here, ahead of their place in the page order, because criarPaginasDaNota puts frames on
    // the pages of TABPRENOTA, TABFIN and TABCOMPRA and needs these three pointers set.
    TABFIN = aninhada("TABFIN", 5, {"Lançamento Despesa", "Valores ", "Pagamento", "Detalhe Pagamento", "OCF"});
    TABCOMPRA = aninhada("TABCOMPRA", 6, {"Compra", "PCFOR"});
    criarPaginasDaNota();

    // page 2 "Emit Dest"
    auto* dest = moldura("FRADESTINATARIO", TABGERAL->pagina(2), 60, 60, LF, AF, "");
    partesDaNota(dest, LF, "EMITENTE ", BTEMITENTE, BTDESTINATARIO);
    for (const char* n : {"LBLIDtRS", "LBLCRS", "LBLCMZ", "LBLIDtRS_Dest", "LBLcRS_Dest", "LBLcMZ_Dest"})
        criarOculto<Rotulo>(QString::fromLatin1(n), dest);
    // the headings on dark cyan; the party types at 12 points and the names at 18, in bold and dark
    // blue, the issuer's on green
    for (const char* n : {"LBLMEMITENTEEDESTINATARIO", "LBLMDESTINATARIO"})
        rotulo(QString::fromLatin1(n))->setBackColor(0x008080);
    // The first entry fixes the types for the rest, so it is written with 12.0 and the LL suffix:
    // the sizes become double and the colours long long, wide enough to keep 0x80000005 positive.
    for (auto [nome, pontos, fundo] : {std::tuple{"LBLTIPO_RS_Emit", 12.0, 0x00FF00LL},
                                       {"LBLEMITENTE", 18.0, 0x00FF00LL},
                                       {"LBLTIPO_RS_Dest", 12.0, 0x80000005LL},
                                       {"LBLDESTINATARIO", 18.0, 0x80000005LL}}) {
        Rotulo* l = rotulo(QString::fromLatin1(nome));
        l->setFontSize(pontos);
        l->setFontBold(true);
        l->setForeColor(0xC00000);
        l->setBackColor(fundo);
        // resize works in pixels, so the design height goes through px first. 480 and 360 are the
        // heights alturaDaFonte gives for 18 and 12 points; the width stays as it was.
        l->resize(l->width(), px(pontos >= 18 ? 480 : 360));
    }

    // page 3 "Produto(s)"
    TABPRODUTO = aninhada("TABPRODUTO", 3, {"ArqPedido", "RelNota"});
    auto* ped = moldura("FRAPRODUTOS_ARQPEDIDO", TABPRODUTO->pagina(0), 60, 60, LN, AN, "");
    criarContagens(ped, 1815, 5640, true);
    auto* msg = criar<Rotulo>("LBLMSGPRODUTO", 6600, 240, 4455, 645, ped);
    msg->setWordWrap(true);
    msg->setText(QStringLiteral(
        "DE  UM DUPLO CLICK NO ITEM DA GRID ,SE VOCE DESEJAR CONSULTAR OS DETALHES DO PRODUTO SELECIONADO "));
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 1200, 10935, 1815, ped);
    GRIDPEDIDO->setFixedCols(1);
    GRIDPEDIDO->setBackColorBkg(0xFFC0FF);
    GRIDRELDADOS = criar<Grade>("GRIDRELDADOS", 120, 3000, 10935, 1695, ped);
    GRIDRELDADOS->setFixedCols(1);
    GRIDRELDADOS->setBackColorBkg(0x00FF00);
    // Must come before the two lookups of BTANULARSEL and BTDETALHAR below, which fetch its
    // buttons by name.
    criarSelecionado(ped, 120, 10935, 9480, 10200, true);
    // the picked item's frame stands on the counters' row, over the counts and the hint, as the
    // design lays it: they give way to it while an item is shown, and come back with its Anular
    cobertosPeloItem = {QStringLiteral("LBLMITEM"), QStringLiteral("LBLITEM"), QStringLiteral("LBLMQTDEITEM"),
                        QStringLiteral("LBLQTDEITEM"), QStringLiteral("LBLMSGPRODUTO")};
    BTANULARSEL = controleComo<Botao>(QStringLiteral("BTANULARSEL"));
    BTDETALHAR = controleComo<Botao>(QStringLiteral("BTDETALHAR"));
    GRIDRELNOTA = gradeNoQuadro("FRAPRODUTOS_RELNOTA", TABPRODUTO->pagina(1), LN, AN, "", "GRIDRELNOTA");
    GRIDRELNOTA->setFixedCols(1);

    // page 6 "Compra": the supplier orders
    GRIDRELPCFOR = gradeNoQuadro("FRACOMPRA_PCFOR", TABCOMPRA->pagina(1), LN, AN,
                                 "PCFOR -RELAÇÃO DE PEDIDOS DE FORNECEDORES", "GRIDRELPCFOR");
    GRIDRELPCFOR->setFixedCols(1);
    // The same light yellow and button shadow as AMARELO_CLARO and SOMBRA above, written out as
    // numbers; a change to those constants does not reach this grid.
    GRIDRELPCFOR->setBackColor(0xC0FFFF);
    GRIDRELPCFOR->setBackColorBkg(0x80000010);

    // page 9 "Ctrl R": the receipt control of the note, kept by another program; its button
    // stands on the page, which shows from status 572 on
    auto* ctl = moldura("FRACONTROLE", TABGERAL->pagina(9), 60, 60, LF, AF, "");
    // no picture in this program: the button says what it opens
    BTCTRLES = criar<Botao>("BTCTRLES", 120, 240, 1560, 420, ctl);
    BTCTRLES->setText(QStringLiteral("Ctrl R"));

    // These lookups stand last because the labels come from earlier steps: LBLNR_FISCAL from the
    // first band of criarPaginasDaNota, LBLTpNf from the hidden labels of page 0.
    LBLNR_FISCAL = rotulo(QStringLiteral("LBLNR_FISCAL"));
    LBLNR_DF = rotulo(QStringLiteral("LBLNR_DF"));
    LBLTpNf = rotulo(QStringLiteral("LBLTpNf"));
    // qobject_cast gives a null pointer if the control found under this name is not a Combo, so
    // the name and the type have to stay in step with the code that makes it.
    CMBTIPODE_EMISSAONFe = qobject_cast<Combo*>(controle(QStringLiteral("CMBTIPODE_EMISSAONFe")));
}

}  // namespace fiscal_detail
