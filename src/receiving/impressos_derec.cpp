/*
 * Describes the printed pending lists as data: small functions each build one MembroQuadro with
 * its names, title lines, columns and page settings, and nothing is printed here. membros()
 * gathers them once into a catalogue, from which the two functions at the end answer the names and
 * look up an entry. Lists whose columns depend on the screen carry a leiaute function that reads
 * fields through LeitorTela when it is called, and the title functions read the screen the same
 * way. Column tables are shared between lists, so a change to one table can alter several
 * printouts.
 */
#include "impressos_derec.h"

#include <map>

namespace receiving {

using services::ColunaQuadro;
using services::LeiauteQuadro;
using services::LeitorTela;
using services::LinhaTituloQuadro;
using services::MembroQuadro;
namespace lt = services::linhas_titulo;
using services::colunas_quadro::C;
using services::colunas_quadro::celulaEm;
using services::colunas_quadro::continuaEm;
using services::colunas_quadro::ITEM;
using services::colunas_quadro::membro;
using services::colunas_quadro::NR_OS;

namespace {

// The pending list's grid headings the printouts read.
constexpr const char* OS = "OS";
// These texts are keys into the grid, separate from the headings put on paper: a column headed NFE
// reads the key NOTA ENTRADA. They have to match the grid's own headings to the letter, accents
// included.
constexpr const char* DESCRICAO = "DESCRICAO PRODUTO";
constexpr const char* PN = "PN CLIENTE";
constexpr const char* SERIE = "SERIE";
constexpr const char* CTRLI = "CTRLI";
constexpr const char* PRNFE = "PRNFE";
constexpr const char* RMR = "RMR";
constexpr const char* NOTA_ENTRADA = "NOTA ENTRADA";
constexpr const char* RAZAO = "RAZÃO SOCIAL";
constexpr const char* CCSP = "CCSP";
constexpr const char* DM = "DM";
constexpr const char* SIT_ITEM = "SITUAÇÃO DO ITEM";
constexpr const char* OCC = "ORDEM COMPRA";
constexpr const char* SETOR = "SETOR";
constexpr const char* SPS = "SServ";
constexpr const char* DIAS = "DIAS";
// One key holding two headings, RMX and RMX/RME, parted by a bar; S_PARTE further down has the
// same form.
constexpr const char* RMX = "RMX|RMX/RME";
constexpr const char* NR_FISCAL = "NR FISCAL";
constexpr const char* NF_SAIDA = "NF.SAIDA";
// Easily confused with the next key: this one is written with an underscore and ends in ERM, the
// other has a blank and ends in EM. fiscalRsNfSaida prints this one as the exit and the other as
// the entry.
constexpr const char* DT_ERM = "DT_ERM";
constexpr const char* DT_EM = "DT EM";
constexpr const char* SLA = "SLA";
constexpr const char* EQUIPAMENTO = "EQUIPAMENTO";

// ----- the general list and the repair and outbound lists

std::vector<ColunaQuadro> colunasGeral(const ColunaQuadro& terceira)
{
    // The third column is the caller's choice. It sits between the order number at 6 and the part
    // number at 66, so callers start it at 15 and cut it at 40 characters. Where celulaEm is used,
    // a second position is given beside the heading's, as 123 beside 119 for NFE.
    return {ITEM(),
            NR_OS(6),
            terceira,
            C("PN CLIENTE", 66, PN, 25),
            C("DM", 81, DM),
            C("RMR", 86, RMR),
            C("CTRLI", 94, CTRLI),
            C("NR SERIE", 104, SERIE, 10),
            celulaEm(C("NFE", 119, NOTA_ENTRADA, 9), 123),
            celulaEm(C("CCSP", 133, CCSP), 135),
            C("SETOR", 140, SETOR, 7),
            C("RMX", 152, RMX),
            celulaEm(C("NFS", 170, NF_SAIDA), 166),
            C("Sit Item", 190, SIT_ITEM, 10),
            continuaEm(celulaEm(C("SPS", 200, SPS), 204), 204),
            continuaEm(celulaEm(C("DIAS", 208, DIAS), 210), 210)};
}

// The lists of one party (by note, too): product, part number and the cut note.
std::vector<ColunaQuadro> colunasParte()
{
    // The order matters beyond the look of the page: fiscalRs replaces entries 1 and 11 by index,
    // the order number and OCC. A column inserted before either would make it overwrite the wrong
    // one.
    return {ITEM(),
            NR_OS(6),
            C("Nome do Produto", 15, DESCRICAO, 35),
            C("PN CLIENTE", 63, PN, 25),
            C("DM", 84, DM),
            C("RMR", 90, RMR),
            C("CTRLI", 100, CTRLI),
            C("NR SERIE", 110, SERIE, 10),
            C("NFE", 123, NOTA_ENTRADA, 9),
            celulaEm(C("CCSP", 136, CCSP), 138),
            C("SETOR", 143, SETOR, 7),
            C("OCC", 153, OCC),
            C("RME/RMX", 170, RMX),
            C("Sit Item", 187, SIT_ITEM, 10),
            C("SPS", 203, SPS),
            C("DIAS", 209, DIAS)};
}

// Against colunasParte this adds PRNFE at 80 and makes room for it by moving the part number from
// 63 to 55 and DM from 84 to 76; from RMR to RME/RMX the positions are equal. Entry 2 must remain
// the product's name, because fiscalRsNf changes its cut by index.
std::vector<ColunaQuadro> colunasSaidaRsNf()
{
    return {ITEM(),
            NR_OS(6),
            C("Nome do Produto", 15, DESCRICAO, 35),
            C("PN CLIENTE", 55, PN, 25),
            C("DM", 76, DM),
            C("PRNFE", 80, PRNFE),
            C("RMR", 90, RMR),
            C("CTRLI", 100, CTRLI),
            C("NR SERIE", 110, SERIE, 10),
            C("NFE", 123, NOTA_ENTRADA, 9),
            celulaEm(C("CCSP", 136, CCSP), 138),
            C("SETOR", 143, SETOR, 7),
            C("OCC", 153, OCC),
            C("RME/RMX", 170, RMX),
            C("Sit Item", 186, SIT_ITEM, 10),
            C("SPS", 203, SPS),
            C("DIAS", 208, DIAS)};
}

// The columns are passed empty because leiaute supplies them at print time; whoever prints this
// list has to ask leiaute first.
MembroQuadro geral()
{
    MembroQuadro m = membro("RELATORIO_PDCIAFISCALGERAL", "D-0147-00086", "RELATORIO_PDCIAFISCALGERAL", "PDCIAFISCALRS",
                            {{lt::RAZAO_ESCOLHIDA}, {lt::PRODUTO_ESCOLHIDO}}, {});
    m.a4 = true;
    m.linhaSps = true;
    m.limite = 55;
    // a summed list has no order numbers: its groups print by their quantity
    m.pular = "OS|QTDE";
    // The function captures nothing and reads the screen when called, so the one stored entry can
    // answer a different layout for the next printout.
    m.leiaute = [](const LeitorTela& tela) -> std::optional<LeiauteQuadro> {
        // With +PRODUTO the third column shows the party, and with any other value, an empty one
        // included, the product. The document name and the other columns are the same in both
        // cases.
        const bool produto = tela(QStringLiteral("CHAVE_RELATORIO")) == QLatin1String("+PRODUTO");
        return LeiauteQuadro{
            QStringLiteral("PDCIAFISCALRS"),
            colunasGeral(produto ? C("Razão Social", 15, RAZAO, 40) : C("Nome do Produto", 15, DESCRICAO, 40))};
    };
    return m;
}

// Party and product stand in the title lines, so the rows carry no name of either; the part number
// keeps a column and moves up to 15.
MembroQuadro geralRsProd()
{
    MembroQuadro m = membro(
        "RELATORIO_PDCIAFISCALGERAL_RSPROD", "D-0147-00095", "RELATORIO_PDCIAFISCALGERAL_RSPROD", "0052-RDPDFGERALRSPR",
        {{lt::RAZAO}, {lt::PRODUTO}},
        {ITEM(), NR_OS(6), C("PN CLIENTE", 15, PN, 25), C("DM", 46, DM), C("PRNFE", 51, PRNFE), C("RMR", 61, RMR),
         C("CTRLI", 71, CTRLI), C("NR SERIE", 80, SERIE, 10), C("NFE", 105, NOTA_ENTRADA, 9), C("CCSP", 120, CCSP),
         C("SETOR", 127, SETOR, 7), C("RMX", 152, RMX), celulaEm(C("NFS", 170, NF_SAIDA), 166),
         C("Sit Item", 190, SIT_ITEM, 10), celulaEm(C("SPS", 200, SPS), 204), celulaEm(C("DIAS", 208, DIAS), 210)});
    m.a4 = true;
    m.limite = 55;
    return m;
}

// Without title lines nothing is fixed for the whole page, so product and party both need a
// column, the party under CLIENTE. reparoNf takes these columns over and changes with them.
MembroQuadro reparo()
{
    return membro("RELATORIO_PDCIAREPARO", "D-0147-00083", "RELATORIO_PDCIAREPARO", "0057-RDPDREPARO", {},
                  {ITEM(), NR_OS(9), C("Nome do Produto", 18, DESCRICAO, 28), C("PN CLIENTE", 58, PN, 20),
                   C("CLIENTE", 79, RAZAO, 35), C("DM", 125, DM), C("RMR", 131, RMR), C("CTRLI", 141, CTRLI),
                   C("NR SERIE", 151, SERIE, 159), C("CCSP", 171, CCSP), C("SETOR", 177, SETOR, 7),
                   C("Sit Item", 187, SIT_ITEM, 10), C("SPS", 203, SPS), C("DIAS", 209, DIAS)});
}

MembroQuadro fiscalSaida()
{
    MembroQuadro m = membro(
        "RELATORIO_PDCIAFISCALSAIDA", "D-0147-00085", "RELATORIO_PDCIAFISCALSAIDA", "PDCIAFISCALRS", {{lt::RAZAO}},
        {ITEM(), NR_OS(6), C("Nome do Produto", 15, DESCRICAO, 40), C("PN CLIENTE", 73, PN, 25), C("DM", 94, DM),
         C("RMR", 100, RMR), C("CTRLI", 110, CTRLI), C("NR SERIE", 120, SERIE, 10), C("NFE", 133, NOTA_ENTRADA, 9),
         celulaEm(C("CCSP", 146, CCSP), 148), C("SETOR", 153, SETOR, 7), C("OCC", 163, OCC), C("RME/RMX", 173, RMX),
         C("Sit Item", 185, SIT_ITEM, 10), celulaEm(C("SPS", 200, SPS), 204), celulaEm(C("DIAS", 208, DIAS), 210)});
    m.a4 = true;
    m.limite = 55;
    // The blanks are part of the title: 25 before, 39 characters of text and 21 after make 85. A
    // different text needs its padding worked out again to stay in place.
    m.tituloFixo = QString(25, QLatin1Char(' ')) + QStringLiteral("CONSULTA PENDENCIA SAIDA - RAZÃO SOCIAL") +
                   QString(21, QLatin1Char(' '));
    // This is the one list here that turns filtro off, and the one that selects by Contagem.
    m.filtro = false;
    m.selecao = MembroQuadro::Selecao::Contagem;
    return m;
}

// ----- the inbound lists by one key and by combined keys

MembroQuadro fiscalRs()
{
    // Like geral, it is given no fixed columns; leiaute below builds them from the table shared
    // with the outbound party lists.
    MembroQuadro m = membro("RELATORIO_PDCIAFISCAL_RS", "D-0147-00084", "RELATORIO_PDCIAFISCAL_RS", "0050-RDPDFISCAL",
                            {{lt::RAZAO}}, {});
    m.leiaute = [](const LeitorTela& tela) -> std::optional<LeiauteQuadro> {
        // A new table on each call, so the changes made to it here never reach saidaRs or
        // saidaRsStatus. The first of them moves the order number from 6 to 7.
        std::vector<ColunaQuadro> c = colunasParte();
        c[1] = NR_OS(7);
        // For the equipment report entry 11, counted from 0, changes from OCC to the equipment at
        // the same position 153. The purchase order is then not printed at all.
        if (tela(QStringLiteral("CMBRELATORIO")) == QLatin1String("EQUIPAMENTO"))
            c[11] = C("EQUIPAMENTO", 153, EQUIPAMENTO);
        return LeiauteQuadro{QStringLiteral("0050-RDPDFISCAL"), c};
    };
    return m;
}

// The title fixes only the note, so the rows name the product and the party but have no note
// column. saidaNf and fiscalNfOcc borrow these columns.
MembroQuadro fiscalNf()
{
    return membro("RELATORIO_PDCIAFISCAL_NF", "D-0147-00097", "RELATORIO_PDCIAFISCAL_NF", "0054-RDPDFISCALNF",
                  {{lt::NOTA}},
                  {ITEM(), NR_OS(6), C("Nome do Produto", 15, DESCRICAO, 28), C("PN CLIENTE", 55, PN, 14),
                   C("CLIENTE", 70, RAZAO, 38), C("DM", 118, DM), C("RMR", 122, RMR), C("CTRLI", 132, CTRLI),
                   C("NR SERIE", 142, SERIE, 10), C("CCSP", 157, CCSP), C("SETOR", 164, SETOR, 7),
                   C("RME/RMX", 173, RMX), C("Sit Item", 187, SIT_ITEM, 10), C("SPS", 203, SPS), C("DIAS", 209, DIAS)});
}

// Product and part number are in the title, which leaves the row room for the party at 124 and the
// entry note without a cut. saidaProd borrows these columns, and fiscalProdStatus repeats them
// without SPS.
MembroQuadro fiscalProd()
{
    return membro("RELATORIO_PDCIAFISCAL_PROD", "D-0147-00098", "RELATORIO_PDCIAFISCAL_PROD", "0056-RDPDFISCALPROD",
                  {{lt::PRODUTO}, {lt::PN_CLIENTE}},
                  {ITEM(), NR_OS(6), C("DM", 18, DM), C("PRNFE", 24, PRNFE), C("RMR", 34, RMR), C("CTRLI", 44, CTRLI),
                   C("NR SERIE", 54, SERIE, 10), C("NOTA DE ENTRADA", 80, NOTA_ENTRADA), C("CCSP", 104, CCSP),
                   C("SETOR", 114, SETOR, 7), C("CLIENTE", 124, RAZAO, 35), C("RME/RMX", 170, RMX),
                   C("Sit Item", 187, SIT_ITEM, 10), C("SPS", 203, SPS), C("DIAS", 208, DIAS)});
}

// Party, product, part number and note are title lines here; the note is printed in the rows as
// well. saidaRsNfProd takes the columns from here, so their order and positions serve two lists.
MembroQuadro fiscalRsNfProd()
{
    MembroQuadro m =
        membro("RELATORIO_PDCIAFISCAL_RSNFPROD", "D-0147-00094", "RELATORIO_PDCIAFISCAL_RSNFPROD",
               "0053-RDPDFISCALRSNFPR", {{lt::RAZAO}, {lt::PRODUTO}, {lt::PN_CLIENTE}, {lt::NOTA}},
               {ITEM(), NR_OS(6), C("DM", 18, DM), C("PRNFE", 22, PRNFE), C("RMR", 32, RMR), C("DT EM", 42, DT_EM),
                C("CTRLI", 60, CTRLI), C("NR SERIE", 70, SERIE, 10), C("NOTA DE ENTRADA", 103, NOTA_ENTRADA),
                C("CCSP", 128, CCSP), C("SETOR", 136, SETOR, 7), C("OCC", 145, OCC), C("RME/RMX", 170, RMX),
                C("Sit Item", 186, SIT_ITEM, 10), C("SPS", 202, SPS), C("DIAS", 208, DIAS)});
    m.negritoNoCabecalho = true;
    return m;
}

MembroQuadro fiscalRsNf()
{
    // A copy of its own: the shorter cut below, 30 instead of 35, does not touch saidaRsNf, which
    // builds the same table again and keeps 35.
    std::vector<ColunaQuadro> colunas = colunasSaidaRsNf();
    colunas[2].corte = 30;  // the product's name
    MembroQuadro m = membro("RELATORIO_PDCIAFISCAL_RSNF", "D-0147-00099", "RELATORIO_PDCIAFISCAL_RSNF",
                            "0051-RDPDFISCALRSNF", {{lt::RAZAO}, {lt::NOTA}}, colunas);
    m.negritoNoCabecalho = true;
    return m;
}

// Four lists print this table: fiscalRsProd, fiscalNfProd, saidaRsProd and saidaNfProd. It has no
// product or part number column because those four put both in their title lines; a further list
// using it has to do the same or the product appears nowhere.
std::vector<ColunaQuadro> colunasProdutoNota()
{
    return {ITEM(),
            NR_OS(6),
            C("DM", 18, DM),
            C("PRNFE", 22, PRNFE),
            C("RMR", 32, RMR),
            C("CTRLI", 52, CTRLI),
            C("NR SERIE", 62, SERIE, 10),
            C("NOTA DE ENTRADA", 90, NOTA_ENTRADA),
            C("CCSP", 120, CCSP),
            C("SETOR", 130, SETOR, 7),
            C("OCC", 140, OCC),
            C("RME/RMX", 170, RMX),
            C("Sit Item", 188, SIT_ITEM, 10),
            C("SPS", 203, SPS),
            C("DIAS", 208, DIAS)};
}

MembroQuadro fiscalRsProd()
{
    return membro("RELATORIO_PDCIAFISCAL_RSPROD", "D-0147-00100", "RELATORIO_PDCIAFISCAL_RSPROD",
                  "0052-RDPDFISCALRSPROD", {{lt::RAZAO}, {lt::PRODUTO}, {lt::PN_CLIENTE}}, colunasProdutoNota());
}

// The note is a title line here and still prints in the rows, because the table is shared with
// lists whose title does not name it.
MembroQuadro fiscalNfProd()
{
    return membro("RELATORIO_PDCIAFISCAL_NFPROD", "D-0147-00101", "RELATORIO_PDCIAFISCAL_NFPROD",
                  "0055-RDPDFISCALNFPRD", {{lt::PRODUTO}, {lt::PN_CLIENTE}, {lt::NOTA}}, colunasProdutoNota());
}

// ----- title lines of the further layouts

QString u(const char* texto)
{
    // The source texts are UTF-8. Read as Latin-1, an accented letter would come out as two
    // characters.
    return QString::fromUtf8(texto);
}

// An empty choice answers nullopt rather than a label with nothing behind it. A status OK gives
// the text STATUS .:OK.
std::optional<QString> STATUS(const LeitorTela& tela)
{
    const QString status = tela(QStringLiteral("CMBSTATUS"));
    if (status.isEmpty()) return std::nullopt;
    return u("STATUS .:") + status;
}

// Reads the same field as STATUS and differs only in its label. fiscalProdStatus uses this one,
// saidaRsStatus the other.
std::optional<QString> STATUS_MERIDANO(const LeitorTela& tela)
{
    const QString status = tela(QStringLiteral("CMBSTATUS"));
    if (status.isEmpty()) return std::nullopt;
    return u("STATUS MERIDANO .:") + status;
}

// Belongs to reparoRsSetor, whose rows have no sector column: this title line is where that list
// names the sector.
std::optional<QString> SETOR_ESCOLHIDO(const LeitorTela& tela)
{
    const QString setor = tela(QStringLiteral("CMBNOME_SETOR"));
    if (setor.isEmpty()) return std::nullopt;
    return u("SETOR .:") + setor;
}

// The own document with the entry data the last search left: its note's date, the fiscal record
// of its receipt protocol and the protocol.
std::optional<QString> NOTA_RECEBIMENTO(const LeitorTela& tela)
{
    // Unlike the title functions above, this one answers a text in every case, even for an empty
    // note field, when only the label remains.
    QString texto = u("NOTA FISCAL .:") + tela(QStringLiteral("TXTDOCFISCAL"));
    const QString data = tela(QStringLiteral("LBLDT_NFE"));
    // The date decides about the whole tail. Without it neither the record nor the protocol is
    // printed, even if their fields are filled; with it both labels appear, whatever the fields
    // hold. Note 4711 with a date, record 12 and protocol 88 gives the note, a hyphen, the date,
    // then PRNFE->12 and RMR -> 88.
    if (!data.isEmpty())
        texto += u("-") + data + u(" - PRNFE->") + tela(QStringLiteral("LBLPRNFE")) + u(" RMR -> ") +
                 tela(QStringLiteral("LBLRMR"));
    return texto;
}

// ----- repair lists by party, note and product

std::vector<ColunaQuadro> reparoTabelaA()
{
    // Shared by reparoRs and reparoRsNf. Neither party nor note has a column, which leaves room
    // for a product name of 75 characters and a serial of 25.
    return {ITEM(),
            NR_OS(9),
            C("Nome do Produto", 18, DESCRICAO, 75),
            C("PN CLIENTE", 88, PN, 25),
            C("DM", 115, DM),
            C("RMR", 121, RMR),
            C("CTRLI", 131, CTRLI),
            C("NR SERIE", 141, SERIE, 25),
            C("CCSP", 171, CCSP),
            C("SETOR", 177, SETOR, 7),
            C("Sit Item", 187, SIT_ITEM, 10),
            C("SPS", 203, SPS),
            C("DIAS", 209, DIAS)};
}

MembroQuadro reparoRs()
{
    return membro("RELATORIO_PDCIAREPARO_RS", "D-0147-00102", "RELATORIO_PDCIAREPARO_RS", "0058-RDPDREPARORS",
                  {{lt::RAZAO}}, reparoTabelaA());
}

// Differs from reparoRs by the note's title line alone; the rows are the same table.
MembroQuadro reparoRsNf()
{
    return membro("RELATORIO_PDCIAREPARO_RSNF", "D-0147-00104", "RELATORIO_PDCIAREPARO_RSNF", "0060-RDPDREPARORSNF",
                  {{lt::RAZAO}, {lt::NOTA}}, reparoTabelaA());
}

// reparo() is built here only for its columns, and its other settings are dropped. The party
// column is needed, since the title names the note and not the party.
MembroQuadro reparoNf()
{
    return membro("RELATORIO_PDCIAREPARO_NF", "D-0147-00105", "RELATORIO_PDCIAREPARO_NF", "0061-RDPDREPARONF",
                  {{lt::NOTA}}, reparo().colunas);
}

MembroQuadro reparoRsProd()
{
    // Both branches of leiaute below answer a layout, so the empty columns given here are not what
    // gets printed.
    MembroQuadro m = membro("RELATORIO_PDCIAREPARO_RSPROD", "D-0147-00103", "RELATORIO_PDCIAREPARO_RSPROD",
                            "0059-RDPDREPARORSPRD", {{lt::RAZAO}, {lt::PRODUTO}, {lt::PN_CLIENTE}}, {});
    // a headquarters taken with its branches shows the row's branch
    m.leiaute = [](const LeitorTela& tela) -> std::optional<LeiauteQuadro> {
        // The label's text is compared exactly, blanks around the plus sign included;
        // leiauteSintetico tests the same text. A change of the wording on the screen would
        // silently bring back the plain layout.
        if (tela(QStringLiteral("LBLTIPOCST_RS")) == QLatin1String("MATRIZ + FILIAL"))
            return LeiauteQuadro{
                // Room for the branch at 70 comes from moving CTRLI from 52 to 40 and the serial
                // from 62 to 50, while the entry note goes from 90 to 120. The document name stays
                // that of the plain layout.
                QStringLiteral("0059-RDPDREPARORSPRD"),
                {ITEM(), NR_OS(6), C("DM", 18, DM), C("PRNFE", 22, PRNFE), C("RMR", 32, RMR), C("CTRLI", 40, CTRLI),
                 C("NR SERIE", 50, SERIE, 20), C("FILIAL", 70, RAZAO, 40), C("NOTA DE ENTRADA", 120, NOTA_ENTRADA),
                 C("CCSP", 145, CCSP), C("SETOR", 155, SETOR, 7), C("OCC", 165, OCC), C("Sit Item", 188, SIT_ITEM, 10),
                 C("SPS", 203, SPS), C("DIAS", 208, DIAS)}};
        return LeiauteQuadro{
            QStringLiteral("0059-RDPDREPARORSPRD"),
            {ITEM(), NR_OS(6), C("DM", 18, DM), C("PRNFE", 22, PRNFE), C("RMR", 32, RMR), C("CTRLI", 52, CTRLI),
             C("NR SERIE", 62, SERIE, 10), C("NOTA DE ENTRADA", 90, NOTA_ENTRADA), C("CCSP", 120, CCSP),
             C("SETOR", 130, SETOR, 7), C("OCC", 140, OCC), C("Sit Item", 188, SIT_ITEM, 10), C("SPS", 203, SPS),
             C("DIAS", 208, DIAS)}};
    };
    return m;
}

// The columns are those of fiscalRsNfProd without RME/RMX, at equal positions. They are written
// out a second time, so a change to one list does not reach the other.
MembroQuadro reparoRsNfProd()
{
    // it keeps the stored name of the list by party and note
    return membro("RELATORIO_PDCIAREPARO_RSNFPROD", "D-0147-00106", "RELATORIO_PDCIAREPARO_RSNF", "0062-RDPDREPARONFPR",
                  {{lt::RAZAO}, {lt::PRODUTO}, {lt::PN_CLIENTE}, {lt::NOTA}},
                  {ITEM(), NR_OS(6), C("DM", 18, DM), C("PRNFE", 22, PRNFE), C("RMR", 32, RMR), C("DT EM", 42, DT_EM),
                   C("CTRLI", 60, CTRLI), C("NR SERIE", 70, SERIE, 10), C("NOTA DE ENTRADA", 103, NOTA_ENTRADA),
                   C("CCSP", 128, CCSP), C("SETOR", 136, SETOR, 7), C("OCC", 145, OCC),
                   C("Sit Item", 186, SIT_ITEM, 10), C("SPS", 202, SPS), C("DIAS", 208, DIAS)});
}

// Repeats the plain layout of reparoRsProd, which is colunasProdutoNota without RME/RMX. The three
// are separate tables and have to be kept in step by hand.
MembroQuadro reparoNfProd()
{
    return membro("RELATORIO_PDCIAREPARO_NFPROD", "D-0147-00107", "RELATORIO_PDCIAREPARO_NFPROD", "0063-RDPDREPARONFP",
                  {{lt::PRODUTO}, {lt::PN_CLIENTE}, {lt::NOTA}},
                  {ITEM(), NR_OS(6), C("DM", 18, DM), C("PRNFE", 22, PRNFE), C("RMR", 32, RMR), C("CTRLI", 52, CTRLI),
                   C("NR SERIE", 62, SERIE, 10), C("NOTA DE ENTRADA", 90, NOTA_ENTRADA), C("CCSP", 120, CCSP),
                   C("SETOR", 130, SETOR, 7), C("OCC", 140, OCC), C("Sit Item", 188, SIT_ITEM, 10), C("SPS", 203, SPS),
                   C("DIAS", 208, DIAS)});
}

// The title fixes product and part number only, so the party needs a column, here at 140 and cut
// at 38 characters.
MembroQuadro reparoProd()
{
    return membro("RELATORIO_PDCIAREPARO_PROD", "D-0147-00108", "RELATORIO_PDCIAREPARO_PROD", "0064-RDPDREPAROPROD",
                  {{lt::PRODUTO}, {lt::PN_CLIENTE}},
                  {ITEM(), NR_OS(6), C("DM", 18, DM), C("PRNFE", 24, PRNFE), C("RMR", 34, RMR), C("CTRLI", 44, CTRLI),
                   C("NR SERIE", 54, SERIE, 10), C("NOTA DE ENTRADA", 79, NOTA_ENTRADA), C("CCSP", 103, CCSP),
                   C("SETOR", 110, SETOR, 7), C("OCC", 120, OCC), C("CLIENTE", 140, RAZAO, 38),
                   C("Sit Item", 187, SIT_ITEM, 10), C("SPS", 203, SPS), C("DIAS", 208, DIAS)});
}

// ----- outbound lists

MembroQuadro saidaProd()
{
    // Columns and document name are those of fiscalProd; what sets this list apart is its own name
    // and number.
    return membro("RELATORIO_PDCIAFISCALSAIDA_PROD", "D-0147-00110", "RELATORIO_PDCIAFISCALSAIDA_PROD",
                  "0056-RDPDFISCALPROD", {{lt::PRODUTO}, {lt::PN_CLIENTE}}, fiscalProd().colunas);
}

MembroQuadro saidaRsProd()
{
    return membro("RELATORIO_PDCIAFISCALSAIDA_RSPROD", "D-0147-00111", "RELATORIO_PDCIAFISCALSAIDA_RSPROD",
                  "0052-RDPDFISCALRSPROD", {{lt::RAZAO}, {lt::PRODUTO}, {lt::PN_CLIENTE}}, colunasProdutoNota());
}

// Only the columns come from fiscalRsNfProd. Its negritoNoCabecalho is set on that other entry and
// does not come along.
MembroQuadro saidaRsNfProd()
{
    return membro("RELATORIO_PDCIAFISCALSAIDA_RSNFPROD", "D-0147-00112", "RELATORIO_PDCIAFISCALSAIDA_RSNFPROD",
                  "0053-RDPDFISCALRSNFPR", {{lt::RAZAO}, {lt::PRODUTO}, {lt::PN_CLIENTE}, {lt::NOTA}},
                  fiscalRsNfProd().colunas);
}

// Takes colunasParte as it stands: the order number stays at 6, and OCC is not exchanged for the
// equipment as fiscalRs does.
MembroQuadro saidaRs()
{
    return membro("RELATORIO_PDCIAFISCALSAIDA_RS", "D-0147-00113", "RELATORIO_PDCIAFISCALSAIDA_RS", "0050-RDPDFISCAL",
                  {{lt::RAZAO}}, colunasParte());
}

// The same printout as saidaRs plus the status line, which drops out when no status is chosen. Its
// first name is its own, while the third argument is the one saidaRs has.
MembroQuadro saidaRsStatus()
{
    return membro("RELATORIO_PDCIAFISCALSAIDA_RSSTATUS", "D-0147-00145", "RELATORIO_PDCIAFISCALSAIDA_RS",
                  "0050-RDPDFISCAL", {{lt::RAZAO}, {STATUS}}, colunasParte());
}

MembroQuadro saidaRsNf()
{
    return membro("RELATORIO_PDCIAFISCALSAIDA_RSNF", "D-0147-00114", "RELATORIO_PDCIAFISCALSAIDA_RSNF",
                  "0051-RDPDFISCALRSNF", {{lt::RAZAO}, {lt::NOTA}}, colunasSaidaRsNf());
}

MembroQuadro saidaNfProd()
{
    return membro("RELATORIO_PDCIAFISCALSAIDA_NFPROD", "D-0147-00115", "RELATORIO_PDCIAFISCALSAIDA_NFPROD",
                  "0055-RDPDFISCALNFPRD", {{lt::PRODUTO}, {lt::PN_CLIENTE}, {lt::NOTA}}, colunasProdutoNota());
}

// Takes the columns of fiscalNf, party included, because the title names the note alone.
MembroQuadro saidaNf()
{
    return membro("RELATORIO_PDCIAFISCALSAIDA_NF", "D-0147-00116", "RELATORIO_PDCIAFISCALSAIDA_NF", "0054-RDPDFISCALNF",
                  {{lt::NOTA}}, fiscalNf().colunas);
}

MembroQuadro fiscalRsNfSaida()
{
    // This list follows goods out again, so the rows show the outgoing note, the entry and exit
    // dates and SLA. The incoming note is in the title through NOTA_RECEBIMENTO, together with its
    // entry data.
    return membro(
        "RELATORIO_PDCIAFISCAL_RSNF_SAIDA", "D-0147-00117", "RELATORIO_PDCIAFISCAL_RSNF_SAIDA", "0051-RDPDFISCALRSNF",
        {{lt::RAZAO}, {NOTA_RECEBIMENTO}},
        {ITEM(), NR_OS(6), C("Nome do Produto", 15, DESCRICAO, 35), C("PN CLIENTE", 55, PN, 25), C("CTRLI", 80, CTRLI),
         C("NR SERIE", 92, SERIE, 10), C("CCSP", 120, CCSP), C("RME/RMX", 128, RMX), C("Sit Item", 143, SIT_ITEM, 10),
         C("NOTA FISCAL", 160, NF_SAIDA), C("ENTRADA", 182, DT_EM), C("SAIDA", 194, DT_ERM), C("SLA", 208, SLA)});
}

// ----- the summed list

// The summed grids' headings: the search's and the statistics'.
constexpr const char* S_ITEM = "ITEM";
// In summed lists this key also takes the place of the order number when rows are skipped, see
// pular in fiscalRsSintetico and fiscalRsSps.
constexpr const char* S_QTDE = "QTDE";
constexpr const char* S_STATUS = "STATUS DO PROCESSO";
constexpr const char* S_PARTE = "FILIAL|RAZÃO SOCIAL";
constexpr const char* S_EQP = "EQUIPAMENTO-COMODITY";

// The first column of the summed layouts. It reads the grid's own ITEM column, unlike the detailed
// lists, which begin with ITEM().
ColunaQuadro GRUPO()
{
    return C("Item", 0, S_ITEM);
}

// A last column printed as the grid holds it, as far as the page's edge (cut there, the cut marked).
ColunaQuadro ATE_A_BORDA(ColunaQuadro c)
{
    // The column arrives by value, so the mark is set on a copy and the caller's column stays
    // unmarked.
    c.ateBorda = true;
    return c;
}

// Chooses a layout by the grouping key. Keys are compared whole, so +PRODUTO does not catch
// +PRODUTO+STATUS, and the parts must come in exactly the order written here. Apart from the two
// branches for +PRODUTO+NOTA the order of the tests therefore does not matter.
std::optional<LeiauteQuadro> leiauteSintetico(const LeitorTela& tela)
{
    using L = LeiauteQuadro;
    const QString chave = tela(QStringLiteral("CHAVE_AGRUPAMENTO"));
    const bool matrizFilial = tela(QStringLiteral("LBLTIPOCST_RS")) == QLatin1String("MATRIZ + FILIAL");
    const auto e = [&](const char* k) { return chave == QLatin1String(k); };
    if (e("+PRODUTO+STATUS"))
        return L{"0098-RDPDFISCALRSA1",
                 {GRUPO(), C("Nome do Produto", 6, DESCRICAO, 35), C("PN CLIENTE", 60, PN, 25), C("QTDE", 80, S_QTDE),
                  C("SPS", 88, S_STATUS)}};
    if (e("+PRODUTO"))
        return L{"0099-RDPDFISCALRSA2",
                 {GRUPO(), C("Nome do Produto", 10, DESCRICAO), C("PN CLIENTE", 150, PN), C("QTDE", 195, S_QTDE)}};
    if (e("+PRODUTO+NOTA+STATUS"))
        return L{"0100-RDPDFISCALRSA3",
                 {GRUPO(), C("Nome do Produto", 6, DESCRICAO, 35), C("PN CLIENTE", 55, PN, 25), C("QTDE", 75, S_QTDE),
                  C("NF.Entrada", 83, NOTA_ENTRADA, 9), C("SPS", 95, S_STATUS)}};
    // This key has two layouts. The test for headquarters with branches must stay on the first,
    // since the second asks for the key alone and is reached only when matrizFilial is true.
    if (e("+PRODUTO+NOTA") && !matrizFilial)
        return L{"0101-RDPDFISCALRSA4",
                 {GRUPO(), C("Nome do Produto", 10, DESCRICAO), C("PN CLIENTE", 140, PN), C("QTDE", 180, S_QTDE),
                  C("NF.Entrada", 190, NOTA_ENTRADA)}};
    // For headquarters with branches: product name cut at 75 and part number moved from 140 to
    // 110, which frees the space from 170 for the state and the branch. The branch is last and may
    // run to the page's edge.
    if (e("+PRODUTO+NOTA"))
        return L{"0109-RDPDFISCALRSAB",
                 {GRUPO(), C("Nome do Produto", 10, DESCRICAO, 75), C("PN CLIENTE", 110, PN), C("QTDE", 145, S_QTDE),
                  C("NF.Entrada", 155, NOTA_ENTRADA), C("UF", 170, "UF"), ATE_A_BORDA(C("FILIAL", 180, S_PARTE))}};
    if (e("+PRODUTO+NOTA+SETOR+CCSP+STATUS"))
        return L{"0102-RDPDFISCALRSA5",
                 {GRUPO(), C("Nome do Produto", 6, DESCRICAO, 35), C("PN CLIENTE", 55, PN, 25), C("QTDE", 75, S_QTDE),
                  C("NF.Entrada", 83, NOTA_ENTRADA, 9), C("SETOR", 95, SETOR), C("CCSP", 104, CCSP),
                  C("SPS", 112, S_STATUS)}};
    if (e("+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS"))
        return L{"0103-RDPDFISCALRSA6",
                 {GRUPO(), C("Nome do Produto", 6, DESCRICAO, 35), C("PN CLIENTE", 55, PN, 25), C("QTDE", 75, S_QTDE),
                  C("NF.Entrada", 83, NOTA_ENTRADA, 9), C("SETOR", 95, SETOR), C("SIT ITEM", 104, SIT_ITEM),
                  C("CCSP", 120, CCSP), C("SPS", 128, S_STATUS)}};
    // product with item situation, sector, cost account and status: one table, four layouts
    struct Produto {
        // One row of the table below: the grouping key, the document name and where the columns
        // stand. Product and part number are not in it because they are at 10 and 130 in all four
        // layouts.
        const char* chave;
        const char* documento;
        int qtde, setor, sitItem, ccsp, sps;  // columns; 0: none
    };
    // The further a row groups, the further left its quantity starts, from 185 down to 160, to
    // make room for the added columns. The situation has a position in all four rows and is
    // therefore added below without a test for 0.
    static const Produto PRODUTO[] = {
        {"+PRODUTO+SITITEM", "0104-RDPDFISCALRSA7", 185, 0, 195, 0, 0},
        {"+PRODUTO+SETOR+SITITEM", "0105-RDPDFISCALRSA8", 175, 185, 195, 0, 0},
        {"+PRODUTO+SETOR+SITITEM+CCSP", "0106-RDPDFISCALRSA9", 165, 175, 185, 205, 0},
        {"+PRODUTO+SETOR+SITITEM+CCSP+STATUS", "0107-RDPDFISCALRSAA", 160, 170, 180, 198, 205}};
    for (const Produto& p : PRODUTO) {
        if (!e(p.chave)) continue;
        L l{QString::fromLatin1(p.documento),
            {GRUPO(), C("Nome do Produto", 10, DESCRICAO), C("PN CLIENTE", 130, PN), C("QTDE", p.qtde, S_QTDE)}};
        // Columns are appended from left to right, so the order of these steps has to follow the
        // rising positions in the table.
        if (p.setor) l.colunas.push_back(C("SETOR", p.setor, SETOR));
        // the item's situation as the last column: as much of it as the page holds
        const ColunaQuadro situacao = C("SIT ITEM", p.sitItem, SIT_ITEM);
        // The situation may run to the edge only when nothing follows it. For
        // +PRODUTO+SETOR+SITITEM it is last, at 195; with CCSP at 205 behind it, it stays an
        // ordinary column.
        l.colunas.push_back(p.ccsp || p.sps ? situacao : ATE_A_BORDA(situacao));
        if (p.ccsp) l.colunas.push_back(C("CCSP", p.ccsp, CCSP));
        // At 205 little of the page is left, so the status is cut to 3 characters here; the other
        // summed layouts print it without a cut.
        if (p.sps) l.colunas.push_back(C("SPS", p.sps, S_STATUS, 3));
        return l;
    }
    // Grouped by date, the date takes the place of the group number in the first column. This
    // layout and the next carry the document name of +PRODUTO+SITITEM, so that name alone does not
    // tell which layout was printed.
    if (e("+DATA+EQP"))
        return L{"0104-RDPDFISCALRSA7", {C("Data", 0, "DATA"), C("Equipamento", 15, S_EQP), C("QTDE", 100, S_QTDE)}};
    if (e("+EQP")) return L{"0104-RDPDFISCALRSA7", {GRUPO(), C("Equipamento", 10, S_EQP), C("QTDE", 100, S_QTDE)}};
    if (e("+PRODUTO+NOTA+CCSP+STATUS"))
        return L{"0108-RDPDFISCALRSAB",
                 {GRUPO(), C("Nome do Produto", 6, DESCRICAO, 35), C("PN CLIENTE", 55, PN, 25), C("QTDE", 75, S_QTDE),
                  C("NF.Entrada", 83, NOTA_ENTRADA, 9), C("CCSP", 95, CCSP), C("SPS", 103, S_STATUS)}};
    // A key not listed above has no layout. fiscalRsSintetico has no columns of its own to fall
    // back on, so whoever calls this must handle the empty answer.
    return std::nullopt;
}

// Document name and columns both depend on the grouping and come from leiauteSintetico. What is
// fixed here is the title, the Sintetica selection and the skip key, which is the quantity because
// summed rows have no order number.
MembroQuadro fiscalRsSintetico()
{
    MembroQuadro m = membro("RELATORIO_PDCIAFISCAL_RS_SINTETICO", "D-0147-00130", "RELATORIO_PDCIAFISCAL_RS", "",
                            {{lt::RAZAO}, {lt::NOTA_DIGITADA}}, {});
    m.leiaute = leiauteSintetico;
    m.selecao = MembroQuadro::Selecao::Sintetica;
    m.pular = S_QTDE;
    return m;
}

// The summary by process status has just one form, so its three columns are fixed and no leiaute
// is needed. As in the other summed list, rows are judged by their quantity.
MembroQuadro fiscalRsSps()
{
    MembroQuadro m = membro("RELATORIO_PDCIAFISCAL_RS_SPS", "D-0147-00131", "RELATORIO_PDCIAFISCAL_RS",
                            "0050-RDPDFISCAL", {{lt::RAZAO}}, {GRUPO(), C("QTDE", 9, S_QTDE), C("SPS", 20, S_STATUS)});
    m.linhaSps = true;
    m.pular = S_QTDE;
    return m;
}

// ----- inbound and general lists by note, product and purchase order

MembroQuadro fiscalNfOcc()
{
    // The purchase order is a title line, which is why the columns of fiscalNf, having no OCC, are
    // enough.
    return membro("RELATORIO_PDCIAFISCAL_NFOCC", "D-0147-00140", "RELATORIO_PDCIAFISCAL_NF", "0054-RDPDFISCALNF",
                  {{lt::NOTA_DIGITADA}, {lt::ORDEM_COMPRA}}, fiscalNf().colunas);
}

// The chosen status is in the title, so the SPS column of fiscalProd is left out; the other
// columns stand where they do there.
MembroQuadro fiscalProdStatus()
{
    MembroQuadro m =
        membro("RELATORIO_PDCIAFISCAL_PRODSTATUS", "D-0147-00142", "RELATORIO_PDCIAFISCAL_PROD", "0111-RDPDFISCALPSPS",
               {{lt::PRODUTO}, {lt::PN_CLIENTE}, {STATUS_MERIDANO, 10}},
               {ITEM(), NR_OS(6), C("DM", 18, DM), C("PRNFE", 24, PRNFE), C("RMR", 34, RMR), C("CTRLI", 44, CTRLI),
                C("NR SERIE", 54, SERIE, 10), C("NOTA DE ENTRADA", 80, NOTA_ENTRADA), C("CCSP", 104, CCSP),
                C("SETOR", 114, SETOR, 7), C("CLIENTE", 124, RAZAO, 35), C("RME/RMX", 170, RMX),
                C("Sit Item", 187, SIT_ITEM, 10), C("DIAS", 208, DIAS)});
    m.negritoNoCabecalho = true;
    return m;
}

// The incoming note is printed in the title only. The space of its column goes to NR FISCAL at 150
// and the outgoing note at 162.
MembroQuadro geralRsNfProd()
{
    MembroQuadro m = membro(
        "RELATORIO_PDCIAFISCALGERAL_RSNFPROD", "D-0147-00143", "RELATORIO_PDCIAFISCALSAIDA_RSNFPROD",
        "0112-RDPDGERRZPDNF", {{lt::RAZAO}, {lt::PRODUTO}, {lt::PN_CLIENTE}, {lt::NOTA}},
        {ITEM(), NR_OS(6), C("DM", 18, DM), C("PRNFE", 22, PRNFE), C("RMR", 32, RMR), C("DT EM", 42, DT_EM),
         C("CTRLI", 60, CTRLI), C("NR SERIE", 70, SERIE, 10), C("CCSP", 103, CCSP), C("SETOR", 111, SETOR, 7),
         C("OCC", 120, OCC), C("RME/RMX", 135, RMX), C("NR FISCAL", 150, NR_FISCAL), C("NOTA DE SAIDA", 162, NF_SAIDA),
         C("Sit Item", 186, SIT_ITEM, 10), C("SPS", 202, SPS), C("DIAS", 208, DIAS)});
    m.negritoNoCabecalho = true;
    return m;
}

// The columns of geral with the third one fixed to the product: the party is always in the title
// here, so there is nothing to choose and no leiaute.
MembroQuadro geralOcc()
{
    MembroQuadro m =
        membro("RELATORIO_PDCIAFISCALGERAL_OCC", "D-0147-00144", "RELATORIO_PDCIAFISCALGERAL", "0113-RDPDGERRZOCC",
               {{lt::RAZAO}, {lt::ORDEM_COMPRA}}, colunasGeral(C("Nome do Produto", 15, DESCRICAO, 40)));
    m.negritoNoCabecalho = true;
    m.a4 = true;
    m.linhaSps = true;
    m.limite = 55;
    return m;
}

// ----- party lists by status, sector and outgoing note

MembroQuadro reparoRsSetor()
{
    // The sector's column is gone because the title names it. Compared with reparoTabelaA, the
    // columns from the part number to CCSP stand 10 further right, while Sit Item, SPS and DIAS
    // stay where they are.
    MembroQuadro m =
        membro("RELATORIO_PDCIAREPARO_RSSETOR", "D-0147-00146", "RELATORIO_PDCIAREPARO_RS", "0114-RDPDRPRZSETOR",
               {{lt::RAZAO}, {SETOR_ESCOLHIDO}},
               {ITEM(), NR_OS(9), C("Nome do Produto", 18, DESCRICAO, 75), C("PN CLIENTE", 98, PN, 25),
                C("DM", 125, DM), C("RMR", 131, RMR), C("CTRLI", 141, CTRLI), C("NR SERIE", 151, SERIE, 25),
                C("CCSP", 181, CCSP), C("Sit Item", 187, SIT_ITEM, 10), C("SPS", 203, SPS), C("DIAS", 209, DIAS)});
    m.negritoNoCabecalho = true;
    return m;
}

// The widest list: its last column begins at 275, where the others end their positions by 210. It
// shares its number and its third argument with saidaRs, so only the first name and the document
// name tell the two apart.
MembroQuadro geralRs()
{
    MembroQuadro m =
        membro("RELATORIO_PDCIAFISCALGERAL_RS", "D-0147-00113", "RELATORIO_PDCIAFISCALSAIDA_RS", "0079-RDPGRAZAO",
               {{lt::RAZAO}},
               {ITEM(), NR_OS(6), C("Nome do Produto", 15, DESCRICAO, 35), C("PN CLIENTE", 63, PN, 25),
                C("RMR", 84, RMR), C("CTRLI", 94, CTRLI), C("NR SERIE", 104, SERIE, 10), C("NFE", 137, NOTA_ENTRADA, 9),
                C("CCSP", 150, CCSP), C("SETOR", 157, SETOR, 7), C("OCC", 166, OCC), C("PRTS", 196, RMX),
                C("PRNFS", 212, NR_FISCAL), C("NOTA DE SAIDA", 222, NF_SAIDA), C("Sit Item", 247, SIT_ITEM, 10),
                C("SPS", 265, SPS), C("DIAS", 275, DIAS)});
    // seventeen columns: the headings, rows and footers in Arial 6
    m.tamanhoGrade = 6;
    // Higher than the 55 of the A4 lists, to go with the smaller type set above; the two settings
    // belong together.
    m.limite = 73;
    return m;
}

// The only way to reach the lists from outside. A new list function has to be added to the table
// below, or neither public function will know of it.
const services::CatalogoQuadros& membros()
{
    // Built on the first call and kept until the program ends; C++ makes that first initialisation
    // safe across threads. The entries are constant afterwards, so anything that depends on the
    // screen has to sit in a function such as leiaute or a title line.
    static const services::CatalogoQuadros todos = [] {
        services::CatalogoQuadros t;
        // Elements of an initializer list are constant, so the loop takes a copy of each and moves
        // that copy into the catalogue. The key is the entry's own nome, which therefore has to
        // differ for every list, even where document names or numbers are shared.
        for (MembroQuadro m :
             {geral(),           geralRsProd(),       reparo(),         fiscalSaida(),   fiscalRs(),
              fiscalNf(),        fiscalProd(),        fiscalRsNfProd(), fiscalRsNf(),    fiscalRsProd(),
              fiscalNfProd(),    reparoRs(),          reparoRsProd(),   reparoRsNf(),    reparoNf(),
              reparoRsNfProd(),  reparoNfProd(),      reparoProd(),     saidaProd(),     saidaRsProd(),
              saidaRsNfProd(),   saidaRs(),           saidaRsNf(),      saidaNfProd(),   saidaNf(),
              fiscalRsNfSaida(), fiscalRsSintetico(), fiscalRsSps(),    fiscalNfOcc(),   fiscalProdStatus(),
              geralRsNfProd(),   geralOcc(),          saidaRsStatus(),  reparoRsSetor(), geralRs()})
            t.emplace(m.nome, std::move(m));
        return t;
    }();
    return todos;
}

}  // namespace

// Answers from the catalogue itself, so the names always agree with what IMPRESSO_DEREC can look
// up.
QStringList NOMES_IMPRESSOS_DEREC()
{
    return services::NOMES_DO_CATALOGO(membros());
}

// nome is the first text given to membro, such as RELATORIO_PDCIAFISCAL_RS, and not the document
// name. The caller gets a pointer to constant data and does not own it.
const MembroQuadro* IMPRESSO_DEREC(const QString& nome)
{
    return services::MEMBRO_DO_CATALOGO(membros(), nome);
}

}  // namespace receiving
