/*
 * Lays out a month in a grid of seven weekday columns and shows today's date in a strip of tiles
 * beside it. The month and year on display live in mes_ and ano_: INICIAR_TELA sets them from
 * G_DATA_HOJE, the month and year lists change them, and MOSTRAR_DADOS draws whatever they hold.
 * MOSTRAR_DADOS has to come after MOSTRAR_OBJETOS, which hides the month and year labels.
 */
#include "SIS_FRMCALENDARIO.h"

#include "codigos.h"

#include "calendario.h"

#include "platform/fontes.h"
#include "platform/globais.h"
#include "processo/ligacoes.h"

#include <QDate>
#include <QFrame>

#include <utility>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

// These values carry red in the low byte and blue in the high one, the reverse of the usual RRGGBB
// notation: 0x800000 is blue 128 and 0x000080 is red 128.
constexpr long long NAVY = 0x800000;                              // (0, 0, 128)
constexpr long long MARROM = 0x000080;                            // (128, 0, 0)
constexpr long long LARANJA = 64 * 256 + 192;                     // (192, 64, 0)
constexpr long long AZUL = 0xC00000;                              // (0, 0, 192)
constexpr long long VERDE_CLARO = 128 + 256 * 255 + 65536 * 128;  // (128, 255, 128)
constexpr long long CIANO = 255 * 256 + 255 * 65536;              // (0, 255, 255)
constexpr long long FACE_BOTAO = 0x8000000F;                      // the cells' own background

// The week columns: frame, its caption (the weekday) and the colour of its cells.
struct Coluna {
    const char* moldura;
    const char* dia;
    long long corCabecalho;
    long long corCelulas;  // 0: the default text colour
};
// The position in this table is the column number, Monday being 0 and Sunday 6. Reordering the
// rows would move the headings away from the days that MOSTRAR_DADOS writes by index.
const Coluna COLUNAS[] = {{"FRASEGUNDA", "SE", NAVY, 0},     {"Frame2", "TE", NAVY, 0},
                          {"Frame3", "QT", NAVY, 0},         {"Frame4", "QI", NAVY, 0},
                          {"Frame5", "SX", NAVY, 0},         {"Frame6", "SB", MARROM, MARROM},
                          {"Frame7", "DO", LARANJA, LARANJA}};

// A header, day cell or date tile: bold 24 points, single border, centred.
void tile(Rotulo* r, long long cor)
{
    r->setFont(fontes::fonte(fontes::FONTE_FORMULARIOS, 24, true));
    r->setFrameShape(QFrame::Box);
    r->setAlignment(Qt::AlignCenter);
    // Zero means that the control keeps its default text colour, so black, whose value is also 0,
    // cannot be requested explicitly.
    if (cor) r->setForeColor(cor);
}

}  // namespace

SIS_FRMCALENDARIO::SIS_FRMCALENDARIO() : TelaProcesso(QStringLiteral("SIS_FRMCALENDARIO"))
{
    setWindowTitle(QStringLiteral("CALENDARIO"));
    setFixedSize(px(12000), px(9000));

    tabela<Botao>(this, {{&BTCANCELAR, "BTCANCELAR", 4920, 60, 1000, 1000, "&Cancelar"},
                         {&BTSAIR, "BTSAIR", 10800, 60, 1000, 1000, "&Sair"}});
    auto* regua = criar<QFrame>("Line1", 0, 1110, 12000, 30);
    regua->setFrameShape(QFrame::HLine);

    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 1200, 10215, 1335, "SELECIONE"}});
    tabela<Rotulo>(FRAOPCAO,
                   {{&LBLSELECAO, "LBLSELECAO", 120, 240, 4215, 285}, {&LBLAJUDA, "LBLAJUDA", 4440, 240, 5655, 1005}});
    LBLSELECAO->setBackColor(VERDE_CLARO);
    LBLSELECAO->setFontBold(true);
    LBLSELECAO->setAlignment(Qt::AlignCenter);
    LBLAJUDA->setBackColor(CIANO);
    LBLAJUDA->setWordWrap(true);
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 555, 4215, 315},
                             {&CMBMES, "CMBMES", 120, 930, 1575, 315},
                             {&CMBANO, "CMBANO", 1800, 930, 855, 315}});
    for (Combo* c : {CMBSEL, CMBMES, CMBANO}) c->setEditable(false);
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLVCOD_MS, "LBLVCOD_MS"}});

    // the week grid
    tabela<Moldura>(this, {{&FRADADOS, "FRADADOS", 120, 2640, 10215, 5775}});
    tabela<Rotulo>(FRADADOS, {{&LBLMES, "LBLMES", 120, 240, 4095, 375}, {&LBLANO, "LBLANO", 4320, 240, 1335, 375}});
    // The two labels stay hidden until MOSTRAR_DADOS has a month to name.
    for (Rotulo* r : {LBLMES, LBLANO}) {
        r->setForeColor(NAVY);
        r->hide();
    }
    for (int c = 0; c < 7; ++c) {
        const Coluna& col = COLUNAS[c];
        // Columns are 1440 apart and 1335 wide: the last one starts at 120 + 6 * 1440 = 8760 and
        // ends at 10095, inside the 10215 of FRADADOS.
        Moldura* m = criar<Moldura>(QString::fromLatin1(col.moldura), 120 + c * 1440, 720, 1335, 4935, FRADADOS);
        m->setTitle(QString::fromLatin1(col.dia));
        const QString dia = QString::fromLatin1(col.dia);
        Rotulo* cabecalho = criar<Rotulo>("LBL" + dia, 120, 240, 1095, 615, m);
        cabecalho->setText(dia);
        tile(cabecalho, col.corCabecalho);
        for (int linha = 0; linha < SEMANAS_CALENDARIO; ++linha) {
            // Rows are 660 apart. Row 5 ends at 960 + 5 * 660 + 615 = 4875, within the frame's
            // height of 4935; one more row would not fit.
            Rotulo* r = criar<Rotulo>("LBL" + dia + QString::number(linha), 120, 960 + linha * 660, 1095, 615, m);
            tile(r, col.corCelulas);
            // The cells are created column by column but indexed week by week, so that consecutive
            // days are consecutive indexes: week 2, column 3 is cell 17.
            celulas[linha * 7 + c] = r;
        }
    }

    // today's date
    tabela<Moldura>(this, {{&FRADATA, "FRADATA", 10440, 1200, 1335, 7215, "DATA ATUAL"}});
    const char* const nomes[] = {"LBLDIA0", "LBLDIA1", "LBLMES0", "LBLMES1",
                                 "LBLANO0", "LBLANO1", "LBLANO2", "LBLANO3"};
    int topo = 240, t = 0;
    // The counter t runs on across the groups, giving tiles 0 and 1 to the day, 2 and 3 to the
    // month and 4 to 7 to the year, the order of nomes. Headings and tiles share one running
    // height: 11 steps of 615 from 240 end at 7005, within the frame's 7215.
    for (auto [grupo, quantos] : {std::pair{"DIA", 2}, {"MES", 2}, {"ANO", 4}}) {
        Rotulo* r = criar<Rotulo>(QStringLiteral("LBLM") + QString::fromLatin1(grupo), 120, topo, 1095, 615, FRADATA);
        r->setText(QString::fromLatin1(grupo));
        tile(r, AZUL);
        topo += 615;
        for (int k = 0; k < quantos; ++k, ++t, topo += 615) {
            tiles[t] = criar<Rotulo>(QString::fromLatin1(nomes[t]), 120, topo, 1095, 615, FRADATA);
            tile(tiles[t], 0);
        }
    }

    using Tela = SIS_FRMCALENDARIO;
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBMES, &Tela::CMBMES_Click},
                     {CMBANO, &Tela::CMBANO_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BTSAIR_Click}});
}

void SIS_FRMCALENDARIO::Form_Load()
{
    trap("S-0098-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("CALENDARIO");
        irPara("INICIAR");
    });
}

void SIS_FRMCALENDARIO::INICIAR_TELA()
{
    trap("S-0098-00002", "INICIAR_TELA", [this] {
        prepararTela();
        // the grid shows the month chosen, today's until the user picks another
        if (emAcao("INICIAR")) {
            const QDate hoje = QDate::fromString(G_DATA_HOJE, QStringLiteral("dd/MM/yyyy"));
            // An unreadable date gives month 0 and an empty year, the pair MOSTRAR_DADOS takes as
            // nothing to draw. Under other actions this block is skipped, so the user's choice
            // survives.
            mes_ = hoje.isValid() ? hoje.month() : 0;
            ano_ = hoje.isValid() ? QString::number(hoje.year()) : QString();
        }
        MOSTRAR_DADOS();
    });
}

void SIS_FRMCALENDARIO::IDENTIFICAR_FORMULARIO()
{
    trap("S-0098-000001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_CALENDARIO.valor()); });
}

// Empties the texts only. mes_ and ano_ are kept, so MOSTRAR_DADOS can draw the same month again
// afterwards.
void SIS_FRMCALENDARIO::LIMPAR_CAMPOS()
{
    trap("S-0098-00003", "LIMPAR_CAMPOS", [this] {
        for (Rotulo* r : {LBLMES, LBLANO}) r->clear();
        for (Rotulo* r : tiles) r->clear();
        for (Rotulo* r : celulas) r->clear();
    });
}

void SIS_FRMCALENDARIO::CARREGAR_COMBO()
{
    trap("S-0098-00004", "CARREGAR_COMBO", [this] {
        // The lists are filled only once the month calendar has been chosen; otherwise they are
        // left as they were.
        if (!emAcao("INFORMAR") || plataforma::Processo::lido(LBLPSE->text()) != PSE_CALENDARIO_MES) return;
        CMBMES->Clear();
        for (const QString& m : MESES_CALENDARIO()) CMBMES->AddItem(m);
        CMBANO->Clear();
        const QDate hoje = QDate::fromString(G_DATA_HOJE, QStringLiteral("dd/MM/yyyy"));
        // A year is needed even when G_DATA_HOJE cannot be read, so the system date stands in. The
        // index search below builds its list from the same year, which keeps its result valid for
        // the entries added here.
        for (const QString& a : ANOS_CALENDARIO(hoje.isValid() ? hoje.year() : QDate::currentDate().year()))
            CMBANO->AddItem(a);
        // the lists start on the month the grid shows
        if (mes_ >= 1 && mes_ <= 12) CMBMES->setListIndex(mes_ - 1);
        const int ano =
            static_cast<int>(ANOS_CALENDARIO(hoje.isValid() ? hoje.year() : QDate::currentDate().year()).indexOf(ano_));
        // indexOf gives -1 for a year outside the list, or for an empty ano_; no entry is then
        // selected here.
        if (ano >= 0) CMBANO->setListIndex(ano);
        CMBMES->show();
        CMBANO->show();
    });
}

void SIS_FRMCALENDARIO::MOSTRAR_BOTOES()
{
    trap("S-0098-00005", "MOSTRAR_BOTOES", [this] {
        BTSAIR->hide();
        BTCANCELAR->hide();
        if (emAcao("INICIAR")) BTSAIR->show();
        if (emAcao("SEL") || emAcao("INFORMAR")) {
            BTSAIR->show();
            BTCANCELAR->show();
        }
    });
}

void SIS_FRMCALENDARIO::MOSTRAR_OBJETOS()
{
    trap("S-0098-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Everything is hidden first, so an action not handled below shows none of these. The list
        // type is spelled out because the pointers are of different classes and no common type
        // could be deduced. LBLMES and LBLANO are not shown again in this method.
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBMES, CMBANO, LBLANO, LBLMES, FRADADOS})
            w->hide();
        MOSTRAR_DATAATUAL();
        if (emAcao("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO E SIGA A TELA DE AJUDA"));
            LBLAJUDA->show();
            FRADADOS->show();
        } else if (emAcao("SEL") || emAcao("INFORMAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("CALENDARIO MERIDANO"));
            LBLAJUDA->show();
            FRADADOS->show();
            if (emAcao("INFORMAR")) {
                CMBMES->show();
                CMBANO->show();
            }
        }
    });
}

void SIS_FRMCALENDARIO::MOSTRAR_DATAATUAL()
{
    trap("S-0098-00009", "MOSTRAR_DATAATUAL", [this] {
        const auto t = TILES_DATA(G_DATA_HOJE);
        // TILES_DATA must return its characters in the order of tiles, day, month, then year, and
        // at least as many of them.
        for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->setText(t[i]);
    });
}

// The month picked and its year: their names over the week grid and the days laid out in it.
void SIS_FRMCALENDARIO::MOSTRAR_DADOS()
{
    // Without a month or a year the grid is left as it stands, not emptied.
    if (mes_ == 0 || ano_.isEmpty()) return;
    const auto dias = DIAS_CALENDARIO(mes_, ano_.toInt());
    const int hoje = CELULA_HOJE(mes_, ano_.toInt(), QDate::fromString(G_DATA_HOJE, QStringLiteral("dd/MM/yyyy")));
    for (size_t i = 0; i < celulas.size(); ++i) {
        // A 0 in dias marks a cell outside the month and is drawn blank.
        celulas[i]->setText(dias[i] ? QString::number(dias[i]) : QString());
        // The background is set on each cell, not just on today's, so the mark of a month shown
        // before disappears. If hoje matches no index, no cell is marked.
        celulas[i]->setBackColor(static_cast<int>(i) == hoje ? COR_HOJE : FACE_BOTAO);
    }
    // Months count from 1 and the list of names from 0, so month 3 takes entry 2.
    LBLMES->setText(MESES_CALENDARIO().value(mes_ - 1));
    LBLANO->setText(ano_);
    LBLMES->show();
    LBLANO->show();
}

void SIS_FRMCALENDARIO::CMBSEL_Click()
{
    // Pairs the month calendar with INFORMAR, the action under which CARREGAR_COMBO fills the two
    // lists and MOSTRAR_OBJETOS shows them.
    trap("S-0098-00009", "CMBSEL_Click", [this] { escolherProcesso({{PSE_CALENDARIO_MES, "INFORMAR"}}, "SEL"); });
}

void SIS_FRMCALENDARIO::CMBMES_Click()
{
    trap("S-0098-00003", "CMBMES_Click", [this] {
        if (CMBMES->text().isEmpty()) return;
        mes_ = NUMERO_MES_CALENDARIO(CMBMES->text());
        // the year chosen stays
        MOSTRAR_DADOS();
    });
}

void SIS_FRMCALENDARIO::CMBANO_Click()
{
    trap("S-0098-00002", "CMBANO_Click", [this] {
        if (CMBANO->text().isEmpty()) return;
        // The year is kept as the list's own text, which lets CARREGAR_COMBO find it again by
        // comparison; MOSTRAR_DADOS turns it into a number.
        ano_ = CMBANO->text();
        MOSTRAR_DADOS();
    });
}

void SIS_FRMCALENDARIO::BTCANCELAR_Click()
{
    // Under INICIAR, INICIAR_TELA takes the month and year from G_DATA_HOJE again, so cancelling
    // also drops the month picked.
    trap("S-0098-00101", "BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

void SIS_FRMCALENDARIO::BTSAIR_Click()
{
    trap("S-0098-00102", "BTSAIR_Click", [this] { Unload(); });
}

}  // namespace desk
