// The layout check of the printouts: each printed layout, drawn by the real printer layer (the
// metric-compatible fonts, an A4 page's printable area, as a PDF on a workstation without a
// printer) with demo-like rows whose cells hold the longest values a column prints, and every
// text drawn outside the page's printable area reported by area (tests/layout/README.md).

#include "achados.h"
#include "areas.h"

#include "support/suporte.h"

#include "billing/etiquetas_rmx.h"
#include "billing/folhas_rmx.h"
#include "desk/capas_documentacao.h"
#include "desk/imprcorreio.h"
#include "desk/impressos_documentacao.h"
#include "desk/impressos_dsic.h"
#include "desk/impressos_manual.h"
#include "desk/rcfi.h"
#include "external_repair/envio_ctrlepf.h"
#include "external_repair/impressao_remessa.h"
#include "external_repair/impressos_ctrlepf.h"
#include "external_repair/manutencao_ctrlepf.h"
#include "external_repair/ocf_ctrlepf.h"
#include "fiscal/relatorio_produtos.h"
#include "purchasing/folha_ocf.h"
#include "platform/grade.h"
#include "platform/impressao.h"
#include "receiving/etiquetas.h"
#include "receiving/folhas_rmr.h"
#include "receiving/impressao_rme.h"
#include "receiving/impressos_derec.h"
#include "receiving/impressos_inquerito.h"
#include "receiving/relatorios_derec.h"
#include "registers/registry/registro_servico.h"
#include "reports/impressos.h"
#include "service/technical/laudo_tecnico.h"
#include "service/supervisor/mesa_protocolo.h"
#include "services/quadro_impressao.h"
#include "services/relatorio.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

using namespace plataforma;
using namespace plataforma::impressao;

namespace {

// A text as long as `n` characters of capitals and digits, the widest a column commonly holds.
QString longo(int n)
{
    static const QString MODELO = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString r;
    while (r.size() < n) r += MODELO;
    return r.left(n);
}

// A name as long as `n` characters, of the widest capitals with accents and blanks between words,
// the widest a name column holds (250 characters).
QString nomeAcentuado(int n)
{
    static const QString MODELO = QStringLiteral("WÂNDÉRSÕN MÜLLÊR ÇÃMPÓS ÁGUÍAR ");
    QString r;
    while (r.size() < n) r += MODELO;
    return r.left(n);
}

// A value of its own `n` characters long, "<name>-" and capitals and digits after it, longer than
// the column that prints it: the check finds where it is printed and how it was cut.
QString cortado(const char* nome, int n)
{
    const QString inicio = QString::fromLatin1(nome) + QLatin1Char('-');
    return inicio + longo(n - static_cast<int>(inicio.size()));
}

using Controles = std::map<QString, QString>;

// The longest cell a printed column reads: what it cuts the cell to, else a long text.
constexpr int CELULA_LONGA = 30;
// The rows of a frame's list: more than a thousand, its item numbers of four digits.
constexpr int LINHAS_QUADRO = 1010;

// The screen values the pending-list printouts read, each at its longest.
services::LeitorTela leitorLongo()
{
    static const std::map<QString, QString> c{
        {"CMBOPCAO", QStringLiteral("PENDENCIA GERAL")},
        {"CMBSEL", QStringLiteral("PDC01-PENDENCIA FISCAL DE SERVIÇO")},
        {"CMBRELATORIO", QStringLiteral("PADRÃO")},
        {"CMBORDENAR", QStringLiteral("TEMPO")},
        {"LBLITENSELECIONADOS", QStringLiteral("Foram selecionados >> 99999 Items")},
        {"CHAVE_RELATORIO", QStringLiteral("+PRODUTO")},
        {"CHAVE_AGRUPAMENTO", QStringLiteral("RAZAO SOCIAL")},
        {"LBLRAZAOSOCIAL", nomeAcentuado(250)},  // the heading prints it whole, over two lines
        {"LBLCODIGO", longo(20)},
        {"LBLPRODUTO", longo(60)},
        {"TXTPNCLIENTE", longo(25)},
        {"TXTNOTAFISCAL", QStringLiteral("999999999")},
        {"MSKDTDOCFISCAL", QStringLiteral("31/12/2026")},
        {"CMBDATA", QStringLiteral("PERIODO")},
        {"CMBFILTRO", QStringLiteral("EMISSÃO")},
        {"MSKDATAINICIO", QStringLiteral("01/01/2026")},
        {"MSKDATAFIM", QStringLiteral("31/12/2026")},
        {"MSKDATA", QStringLiteral("31/12/2026")},
        {"LBLSPS", QStringLiteral("400")},
        {"CMBSTATUS", longo(40)},
    };
    return [](const QString& nome) {
        const auto i = c.find(nome);
        return i == c.end() ? QString() : i->second;
    };
}

// A grid with the headings of every column the pending lists show and `n` rows, each cell at
// the longest a printed column takes (order numbers as numbers).
void gradeLonga(ui::ModeloGrade& g, const services::MembroQuadro& m, int n)
{
    QStringList titulos;
    for (const auto& lista : {receiving::COLUNAS_ANALITICAS(true),
                              receiving::COLUNAS_ANALITICAS(false, receiving::ListaPendencias::Inquerito)})
        for (const auto& c : lista) titulos << QString::fromUtf8(c.titulo);
    std::map<QString, int> corte;
    std::vector<services::ColunaQuadro> colunas = m.colunas;
    if (m.leiaute)
        if (const auto l = m.leiaute(leitorLongo())) colunas = l->colunas;
    for (const auto& c : colunas) {
        if (!c.grade) continue;
        for (const QString& t : QString::fromUtf8(c.grade).split(QLatin1Char('|'))) {
            titulos << t;
            corte[t] = c.mascaraOS ? -1 : c.corte;
        }
    }
    titulos.removeDuplicates();
    // the names: a product's, a party's (a branch's too)
    static const std::set<QString> NOMES{QStringLiteral("DESCRICAO PRODUTO"), QStringLiteral("RAZÃO SOCIAL"),
                                         QStringLiteral("RAZAO SOCIAL"), QStringLiteral("NOME PRODUTO"),
                                         QStringLiteral("FILIAL")};
    // the columns of numbers, notes with their dates and money: their longest value
    static const std::map<QString, QString> VALORES{{"DIAS", "99999"},
                                                    {"SLA", "99999"},
                                                    {"DIAS FOR", "99999"},
                                                    {"QTDE", "9999999"},
                                                    {"CCSP", "9999"},
                                                    {"NOTA REMESSA", "999999999-31/12/2026"},
                                                    {"NOTA RETORNO", "999999999-31/12/2026"},
                                                    {"NOTA FATURA", "999999999-31/12/2026"},
                                                    {"NF FAT CLIENTE", "999999999-31/12/2026"},
                                                    {"NOTA ENTRADA", "999999999 - 31/12/2026"},
                                                    {"VL. FATURA", "9.999.999,99"},
                                                    {"VL RECEITA", "9.999.999,99"},
                                                    {"LUCRO", "-999.999,99"}};  // a repair's profit or loss
    g.setCols(static_cast<int>(titulos.size()));
    g.setRows(n + 1);
    for (int c = 0; c < titulos.size(); ++c) {
        g.setTextMatrix(0, c, titulos[c]);
        const auto k = corte.find(titulos[c]);
        const int tamanho = k == corte.end() ? CELULA_LONGA : k->second;
        for (int l = 1; l <= n; ++l)
            g.setTextMatrix(l, c,
                            VALORES.count(titulos[c]) ? VALORES.at(titulos[c])
                            : tamanho < 0             ? QString::number(999990 + l)
                            // the names at their longest (the layout cuts them), the other texts at
                            // what the column takes
                            : NOMES.count(titulos[c]) ? nomeAcentuado(250)
                                                      : longo(tamanho > 0 ? tamanho : CELULA_LONGA));
    }
}

// The values of a frame's list that print whole, of the grid's `n` rows: the last rows' order
// numbers (seven digits) and their item numbers, where its layout prints them.
QStringList inteirosDoQuadro(const services::MembroQuadro& m, int n)
{
    std::vector<services::ColunaQuadro> colunas = m.colunas;
    if (m.leiaute)
        if (const auto l = m.leiaute(leitorLongo())) colunas = l->colunas;
    const bool os = std::any_of(colunas.begin(), colunas.end(), [](const auto& c) { return c.mascaraOS; });
    const bool item =
        std::any_of(colunas.begin(), colunas.end(), [](const auto& c) { return !c.grade && !c.soTitulo; });
    QStringList r;
    for (int l = n - 2; l <= n; ++l) {
        if (os) r << QString::number(999990 + l);
        if (item) r << QStringLiteral(" %1 ").arg(l);
    }
    return r;
}

// Rows of `n` cells of `colunas` columns each, every cell `tamanho` characters long (a
// service-order column as a number).
std::vector<QStringList> linhasLongas(int n, int colunas, int tamanho, int colunaNumero = -1)
{
    std::vector<QStringList> r;
    for (int l = 1; l <= n; ++l) {
        QStringList linha;
        for (int c = 0; c < colunas; ++c) linha << (c == colunaNumero ? QString::number(999990 + l) : longo(tamanho));
        r.push_back(linha);
    }
    return r;
}

// The longest values of the receipt protocol screen's texts a sheet prints, and the rows of each
// kind its sheets print.
receiving::FolhaRmr folhaRmrLonga()
{
    receiving::FolhaRmr f;
    f.EMPRESA = longo(60);
    f.USUARIO = longo(20);
    f.DESTINO = longo(40);
    f.nENVIO = f.NR_FISCAL = f.RMR = QStringLiteral("9999999");
    f.SETOR = QStringLiteral("TRIAGEM ") + longo(22);
    f.QTDEITENS_SEL = f.QTDEITENS = QStringLiteral("99999");
    f.EMITENTE = longo(60);
    f.NR_NFE = QStringLiteral("999999999");
    f.DT_NFE = QStringLiteral("31/12/2026");
    f.TIPO_RMR = f.TIPO_RMERC = longo(40);
    f.EMITIDO = longo(20) + QStringLiteral("-31/12/2026-23:59:59");
    f.PSE = QStringLiteral("9410");
    f.ENVIADO = f.EMITIDO;
    f.ITENSELECIONADOS = QStringLiteral("Foram selecionados >> 99999 Items");
    // the longest texts; the service order, the invoice item's code and the stock unit numbers;
    // every item marked
    for (const QStringList& l : linhasLongas(150, 8, CELULA_LONGA, 1)) {
        f.itens.push_back({true, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]});
        f.relacao.push_back({QStringLiteral("9999999"), l[2], l[3], QStringLiteral("P9999999"), l[5]});
        f.notas.push_back({l[0], QStringLiteral("9999999"), l[2], l[1], l[3], l[4]});
    }
    // the first row's product name, longer than any sheet's column for it
    f.itens.front().NOME_PRODUTO = f.relacao.front().NOME_PRODUTO = f.notas.front().NOME_PRODUTO =
        cortado("NOMEPRODUTO", 90);
    return f;
}

// The party's name at the longest a register holds: a sheet's heading prints it whole.
const QString NOME_PARTE = nomeAcentuado(250);

receiving::FolhaRme folhaRmeLonga()
{
    receiving::FolhaRme f;
    f.EMPRESA = longo(60);
    f.RME = QStringLiteral("9999999");
    f.TIPO_RME = f.EMISSOR = f.DESTINO = f.DEPARTAMENTO = longo(40);
    f.SETOR = QStringLiteral("TRIAGEM ") + longo(22);
    f.QTDE_ITEMS = QStringLiteral("99999");
    f.EMITIDO = longo(20) + QStringLiteral("-31/12/2026-23:59:59");
    f.CONTADOR_ITENS = 99999;
    // the longest texts in the first 14 columns, the unit (NR_CTRL) a number
    for (const QStringList& celulas : linhasLongas(150, 14, CELULA_LONGA, 7)) {
        receiving::LinhaMaterialRme l;
        for (int c = 0; c < celulas.size(); ++c)
            l.*receiving::LinhaMaterialRme::MEMBROS.at(static_cast<std::size_t>(c)) = celulas[c];
        f.itens.push_back(l);
    }
    return f;
}

external_repair::FolhaCtrlepf folhaCtrlepfLonga()
{
    external_repair::FolhaCtrlepf f;
    f.EMPRESA = longo(60);
    f.NR_ENVIO = f.NR_CTRLEPF = f.OS = QStringLiteral("9999999");
    f.FORNECEDOR = f.CLIENTE = longo(60);
    f.IDtCTRLEPF = QStringLiteral("99");
    f.TIPO_CTRLEPF = longo(40);
    f.cCSF = QStringLiteral("3");
    f.CONTA_SERFOR = longo(40);
    f.FCDTHR_CTRLEPF = longo(20) + QStringLiteral(" - 31/12/2026 23:59:59");
    f.CODIGO = longo(20);
    f.NOME_PRODUTO = longo(60);
    f.PN_CLIENTE = longo(25);
    f.CTRL_INTERNO = QStringLiteral("P9999999");
    f.SERIE = f.SERIAL_CLIENTE = longo(20);
    f.CCSP = QStringLiteral("9999");
    f.NOME_CCSP = f.SIT_ITEM = longo(40);
    return f;
}

struct Impresso {
    QString area;
    QString nome;
    std::function<void()> imprimir;
    // Values the layout's cells hold that must print whole, on one line or over further ones (a
    // column that cuts them is a finding).
    QStringList inteiros = {};
    // Values longer than their column: printed cut, the cut marked (services::MARCA_CORTE), and
    // never cut without the mark.
    QStringList marcados = {};
    // The values of `marcados` are the cells of every long column of a row, of which the layout
    // prints some: those it prints are whole or marked, and one at least is cut.
    bool algunsMarcados = false;
    // Each row of the layout's tables stays on one line: a value wider than the room before the
    // next column that pushes the rest of its line onto the next one is a finding.
    bool linhasInteiras = false;
};

std::vector<Impresso> impressos()
{
    std::vector<Impresso> r;
    const auto quadro = [&r](const QString& nome, const services::MembroQuadro* m) {
        r.push_back({QStringLiteral("receiving"), nome,
                     [m] {
                         ui::ModeloGrade g;
                         gradeLonga(g, *m, LINHAS_QUADRO);
                         services::IMPRIMIR_QUADRO(*m, leitorLongo(), g);
                     },
                     inteirosDoQuadro(*m, LINHAS_QUADRO)});
    };
    for (const QString& nome : receiving::NOMES_IMPRESSOS_DEREC()) quadro(nome, receiving::IMPRESSO_DEREC(nome));
    for (const QString& nome : receiving::NOMES_IMPRESSOS_INQUERITO())
        quadro(nome, receiving::IMPRESSO_INQUERITO(nome));
    // the summed list in the layout of each grouping key (the product with the note in both kinds
    // of party choice), its grid holding that layout's columns at their longest
    const services::MembroQuadro* somado =
        receiving::IMPRESSO_DEREC(QStringLiteral("RELATORIO_PDCIAFISCAL_RS_SINTETICO"));
    for (const char* chave : {"+PRODUTO+STATUS", "+PRODUTO", "+PRODUTO+NOTA+STATUS", "+PRODUTO+NOTA",
                              "+PRODUTO+NOTA+SETOR+CCSP+STATUS", "+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS",
                              "+PRODUTO+SITITEM", "+DATA+EQP", "+EQP", "+PRODUTO+SETOR+SITITEM",
                              "+PRODUTO+SETOR+SITITEM+CCSP", "+PRODUTO+SETOR+SITITEM+CCSP+STATUS",
                              "+PRODUTO+NOTA+CCSP+STATUS"})
        for (const char* parte : {"", "MATRIZ + FILIAL"}) {
            if (*parte && QLatin1String(chave) != QLatin1String("+PRODUTO+NOTA")) continue;
            r.push_back({QStringLiteral("receiving"),
                         somado->nome + QLatin1String(chave) + (*parte ? QStringLiteral("-MATRIZ") : QString()),
                         [somado, chave, parte] {
                             const services::LeitorTela base = leitorLongo();
                             const services::LeitorTela tela = [base, chave, parte](const QString& n) {
                                 if (n == QLatin1String("CHAVE_AGRUPAMENTO")) return QString::fromLatin1(chave);
                                 if (n == QLatin1String("LBLTIPOCST_RS")) return QString::fromLatin1(parte);
                                 return base(n);
                             };
                             services::MembroQuadro grade = *somado;
                             if (const auto l = somado->leiaute(tela)) grade.colunas = l->colunas;
                             grade.leiaute = nullptr;
                             ui::ModeloGrade g;
                             gradeLonga(g, grade, 60);
                             services::IMPRIMIR_QUADRO(*somado, tela, g);
                         }});
        }
    r.push_back({QStringLiteral("receiving"), QStringLiteral("ETIQUETA_INTERNA"), [] {
                     receiving::IMPRIMIR_ETIQUETA_INTERNA(receiving::NUMERO_ETIQUETA_INTERNA(9999999),
                                                          receiving::NUMERO_ETIQUETA_INTERNA(9999999));
                 }});
    r.push_back({QStringLiteral("receiving"), QStringLiteral("ETIQUETA_IBM_52S"), [] {
                     receiving::IMPRIMIR_ETIQUETA_IBM_52S(QStringLiteral("52S") + longo(12) +
                                                          QStringLiteral("BRCE26521A0001"));
                 }});
    using FolhaModelo = const receiving::ModeloFolhaRmr& (*)();
    const std::pair<const char*, FolhaModelo> FOLHAS_RMR[] = {
        {"FOLHA_ENVIO_SERV", receiving::FOLHA_ENVIO_SERV},
        {"FOLHA_ENVIO_SERV_DESTINO", receiving::FOLHA_ENVIO_SERV_DESTINO},
        {"FOLHA_ROSTO", receiving::FOLHA_ROSTO},
        {"FOLHA_ENVIO_RMT", receiving::FOLHA_ENVIO_RMT},
        {"FOLHA_ENVIO_RMT_ENTREGA", receiving::FOLHA_ENVIO_RMT_ENTREGA},
        {"FOLHA_RELESTOQUE", receiving::FOLHA_RELESTOQUE},
        {"FOLHA_ENVIO_COM", receiving::FOLHA_ENVIO_COM},
        {"FOLHA_ENVIO_COM_ENTREGA", receiving::FOLHA_ENVIO_COM_ENTREGA},
        {"FOLHA_ENVIO_HOMOLOGACAO", receiving::FOLHA_ENVIO_HOMOLOGACAO},
        {"FOLHA_ENVIO_HOMOLOGACAO_ENTREGA", receiving::FOLHA_ENVIO_HOMOLOGACAO_ENTREGA},
        {"FOLHA_REIMPRESSAO_ENVIO_SERV", receiving::FOLHA_REIMPRESSAO_ENVIO_SERV},
        {"FOLHA_REIMPRESSAO_ENVIO_RMT", receiving::FOLHA_REIMPRESSAO_ENVIO_RMT},
        {"FOLHA_REIMPRESSAO_ENVIO_COM", receiving::FOLHA_REIMPRESSAO_ENVIO_COM},
        {"FOLHA_REIMPRESSAO_ENVIO_HOMOLOGACAO", receiving::FOLHA_REIMPRESSAO_ENVIO_HOMOLOGACAO},
        {"FOLHA_ENVIO_CMER", receiving::FOLHA_ENVIO_CMER},
    };
    for (const auto& [nome, modelo] : FOLHAS_RMR)
        r.push_back({QStringLiteral("receiving"), QString::fromLatin1(nome),
                     [modelo] {
                         receiving::FolhaRmr f = folhaRmrLonga();
                         f.EMITENTE = NOME_PARTE;
                         receiving::IMPRIMIR_FOLHA_RMR(modelo(), f);
                     },
                     {NOME_PARTE},
                     {cortado("NOMEPRODUTO", 90)}});
    // the first unit's product name and customer part number longer than their columns
    const auto folhaRmeCortada = [] {
        receiving::FolhaRme f = folhaRmeLonga();
        f.itens.front().NOME_PRODUTO = cortado("NOMEPRODUTO", 90);
        f.itens.front().PN_CLIENTE = cortado("PNCLIENTE", 40);
        return f;
    };
    r.push_back({QStringLiteral("receiving"), QStringLiteral("REL_RME_ENVIO"),
                 [folhaRmeCortada] { receiving::RELATORIO_REL_RME_ENVIO(folhaRmeCortada()); },
                 {},
                 {cortado("NOMEPRODUTO", 90), cortado("PNCLIENTE", 40)}});
    r.push_back({QStringLiteral("receiving"), QStringLiteral("REL_RME_ESTOQUE"),
                 [folhaRmeCortada] { receiving::RELATORIO_REL_RME_ENVIO_ESTOQUE(folhaRmeCortada()); },
                 {},
                 {cortado("NOMEPRODUTO", 90), cortado("PNCLIENTE", 40)}});
    r.push_back({QStringLiteral("receiving"), QStringLiteral("ETIQUETA_ESTOQUE"), [] {
                     // the row's product code (a generated number), name, stock key, serial and control number
                     receiving::LinhaMaterialRme item = folhaRmeLonga().itens.front();
                     item.CODIGO = QStringLiteral("9999999");
                     item.NOME_PRODUTO = longo(120);
                     item.NR_CTRL = QStringLiteral("9999999");
                     item.SERIE = longo(20);
                     item.CTRLI = QStringLiteral("P9999999");
                     receiving::IMPRIMIR_ETIQUETA_ESTOQUE(item);
                 }});
    r.push_back({QStringLiteral("receiving"), QStringLiteral("ETIQUETA_NF_AVULSA"), [] {
                     receiving::IMPRIMIR_ETIQUETA_NF_AVULSA(
                         {longo(60), longo(60), QStringLiteral("999999999"), QStringLiteral("999/999"), longo(25)});
                 }});
    r.push_back(
        {QStringLiteral("receiving"), QStringLiteral("ETIQUETA_NF"), [] {
             receiving::IMPRIMIR_ETIQUETA_NF(
                 {longo(60),
                  receiving::CODIGO_ETIQUETA_NF(QStringLiteral("9999999"), QStringLiteral("999999999"), QString(),
                                                QStringLiteral("999999"), QStringLiteral("999"), QStringLiteral("999")),
                  longo(60), QStringLiteral("999999999"), QStringLiteral("999"), QStringLiteral("999"),
                  QStringLiteral("31/12/2026")});
         }});
    r.push_back({QStringLiteral("registers"), QStringLiteral("RELATORIO_PDCIAFISCALSAIDA_RSNF"), [] {
                     registers::FolhaRegistro f;
                     f.empresa = longo(60);
                     f.relatorio = longo(40);
                     f.tipoData = QStringLiteral("PERIODO");
                     f.dataFiltro = QStringLiteral("Data Cadastro");
                     f.inicio = QStringLiteral("01/01/2026");
                     f.fim = QStringLiteral("31/12/2026");
                     f.processo = longo(40);
                     f.variante = QStringLiteral("PADRÃO");
                     f.ordem = QStringLiteral("+PRODUTO+SETOR+STATUS");
                     f.ordenadoPor = QStringLiteral("Data de Atualização");
                     f.contagem = QStringLiteral("Foram selecionados >> 99999 Items");
                     // the longest texts, the code a number and the NCM code its eight digits
                     for (const QStringList& l : linhasLongas(150, 12, CELULA_LONGA, 1))
                         f.linhas.push_back({l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[10],
                                             QStringLiteral("99999999")});
                     // the first row's names longer than their columns
                     f.linhas.front().NOME_PRODUTO = cortado("NOMEPRODUTO", 60);
                     f.linhas.front().FABRICANTE = cortado("FABRICANTE", 60);
                     f.linhas.front().NOME_DEPTO = cortado("DEPTO", 20);
                     registers::RELATORIO_PDCIAFISCALSAIDA_RSNF(f);
                 },
                 {},
                 {cortado("NOMEPRODUTO", 60), cortado("FABRICANTE", 60), cortado("DEPTO", 20)}});
    r.push_back({QStringLiteral("service"), QStringLiteral("REL_LDSC"), [] {
                     service::FolhaLaudo f;
                     f.empresa = f.cliente = f.produto = longo(60);
                     f.tipo = QStringLiteral("LAUDO S/CONSERTO");
                     f.os = f.ctrlInterno = QStringLiteral("9999999");
                     f.pnCliente = longo(25);
                     f.codigo = longo(20);
                     f.nfe = QStringLiteral("999999999");
                     f.dataNfe = f.dataLaudo = QStringLiteral("31/12/2026");
                     f.serie = f.serialCliente = f.tecnico = longo(20);
                     f.motivo = f.laudo = longo(1000);
                     service::RELATORIO_LD_SEMCONSERTO(f);
                 }});
    r.push_back({QStringLiteral("service"), QStringLiteral("PRC_CTRLEPF"), [] {
                     const external_repair::FolhaCtrlepf l = folhaCtrlepfLonga();
                     service::DOCIMPR_PROTOCOLO_CTRLEPF({l.EMPRESA, l.NR_CTRLEPF, l.IDtCTRLEPF, l.OS, l.CLIENTE,
                                                         l.CODIGO, l.NOME_PRODUTO, l.PN_CLIENTE, l.CTRL_INTERNO,
                                                         l.SERIE, l.SERIAL_CLIENTE, l.CCSP, l.NOME_CCSP, l.SIT_ITEM});
                 }});
    const std::pair<const char*, billing::EtiquetaRmx> ETIQUETAS_RMX[] = {
        {"ETIQUETA_PRODUTO_OK", billing::EtiquetaRmx::ProdutoOk},
        {"ETIQUETA_PRODUTO_SEMGARANTIA", billing::EtiquetaRmx::ProdutoSemGarantia},
        {"ETIQUETA_PRODUTO_RESTRICAO", billing::EtiquetaRmx::ProdutoRestricao},
        {"ETIQUETA_PRODUTO_DIVERGENTE_OK", billing::EtiquetaRmx::ProdutoDivergenteOk},
        {"ETIQUETA_PRODUTO_DIVERGENTE_BAD", billing::EtiquetaRmx::ProdutoDivergenteBad},
    };
    for (const auto& [nome, tipo] : ETIQUETAS_RMX)
        r.push_back({QStringLiteral("billing"), QString::fromLatin1(nome), [tipo = tipo] {
                         billing::UnidadeEtiquetaRmx u{
                             QStringLiteral("999999999"), longo(60), longo(25), QStringLiteral("9999999"), longo(20),
                             QStringLiteral("P9999999"),  QString(), longo(25)};
                         billing::IMPRIMIR_ETIQUETA_PRODUTO_RMX(
                             tipo, u, {longo(20), QStringLiteral("9999999"), QStringLiteral("DIVERGENTE"), true});
                         u.SERIAL_CLIENTE = longo(20);
                         billing::IMPRIMIR_ETIQUETA_PRODUTO_RMX(
                             tipo, u, {longo(20), QStringLiteral("9999999"), QStringLiteral("S/C REPARO"), false});
                     }});
    r.push_back({QStringLiteral("billing"), QStringLiteral("ETIQUETA_BATERIA"),
                 [] { billing::IMPRIMIR_ETIQUETA_BATERIA_RMX(QStringLiteral("9999999")); }});
    r.push_back({QStringLiteral("billing"), QStringLiteral("ETIQUETA_BATERIA_BOD"),
                 [] { billing::IMPRIMIR_ETIQUETA_BATERIA_BOD_RMX(QStringLiteral("9999999")); }});
    r.push_back({QStringLiteral("billing"), QStringLiteral("ETIQUETA_IBM"), [] {
                     billing::IMPRIMIR_ETIQUETA_FRU_RMX(
                         {longo(25), QString(), longo(10), QStringLiteral("99999"), longo(20), longo(15), longo(20)});
                     billing::IMPRIMIR_ETIQUETA_FRU_RMX({longo(25), plataforma::impressao::FONTE_CODIGO_BARRAS,
                                                         longo(10), QStringLiteral("99999"), longo(20), longo(15),
                                                         longo(20)});
                 }});
    const auto folhaEnvio = [](bool curta) {
        billing::FolhaEnvioRmx f;
        f.RMX = f.NR_FISCAL = f.NR_FAT = QStringLiteral("9999999");
        f.DESTINATARIO = longo(60);
        f.QTD_IPRNF = f.QTD_VOL = QStringLiteral("99999");
        f.NR_NFE = QStringLiteral("999999999");
        f.DT_NFE = QStringLiteral("31/12/2026");
        f.TIPO_RMX = f.TIPO_EMB = longo(40);
        f.ORDEMCOMPRA = longo(20);
        f.TFC = QStringLiteral("FOC");
        f.StDev = QStringLiteral("3");
        f.IDtEMB = QStringLiteral("2");
        f.FC_DT_HR_EM_RMX = longo(20) + QStringLiteral(" - 31/12/2026 23:59:59");
        for (QStringList l : linhasLongas(150, 37, CELULA_LONGA, curta ? 5 : 7)) {
            if (!curta) l[9] = QStringLiteral("P9999999");
            else l[6] = QStringLiteral("P9999999");
            f.linhas.push_back({l});
        }
        // the party's name at its longest, the first unit's product name and part number longer
        // than their columns
        f.DESTINATARIO = NOME_PARTE;
        f.linhas.front().definir(3, cortado("NOMEPRODUTO", 90));
        f.linhas.front().definir(4, cortado("PNCLIENTE", 40));
        return f;
    };
    r.push_back({QStringLiteral("billing"), QStringLiteral("REL_RMX_ENVIO_SERV"),
                 [folhaEnvio] { billing::RELATORIO_REL_RMX_ENVIO_SERV(folhaEnvio(false)); },
                 {NOME_PARTE},
                 {cortado("NOMEPRODUTO", 90), cortado("PNCLIENTE", 40)}});
    r.push_back({QStringLiteral("billing"), QStringLiteral("DIP-0010-RMX_RMT"),
                 [folhaEnvio] { billing::DOCIMPR_RMX_RMT(folhaEnvio(true)); },
                 {NOME_PARTE},
                 {cortado("NOMEPRODUTO", 90), cortado("PNCLIENTE", 40)}});
    r.push_back({QStringLiteral("external_repair"), QStringLiteral("ETIQUETA_PRODUTO_REMESSA"), [] {
                     external_repair::IMPRIMIR_ETIQUETA_PRODUTO_REMESSA(
                         {longo(20), QStringLiteral("9999999"), QStringLiteral("P9999999"), longo(60), longo(25)});
                 }});
    r.push_back({QStringLiteral("external_repair"), QStringLiteral("DIP-0010-RMX_RMT"), [] {
                     external_repair::ProtocoloRemessa f;
                     f.RMX = f.NR_RMT = f.NR_FISCAL = QStringLiteral("9999999");
                     f.DESTINATARIO = longo(60);
                     f.QTD_IPRNF = f.QTD_VOL = QStringLiteral("99999");
                     f.TIPO_RMX = f.TIPO_EMB = longo(40);
                     f.IDtEMB = QStringLiteral("2");
                     f.FC_DT_HR_EM_RMX = longo(20) + QStringLiteral(" - 31/12/2026 23:59:59");
                     for (const QStringList& l : linhasLongas(150, 5, CELULA_LONGA, 0))
                         f.linhas.push_back({l[0], longo(60), longo(25), QStringLiteral("P9999999"), longo(20)});
                     // the supplier's name at its longest, the first unit's values longer than
                     // their columns
                     f.DESTINATARIO = NOME_PARTE;
                     f.linhas.front().NOME_PRODUTO = cortado("NOMEPRODUTO", 90);
                     f.linhas.front().PN_CLIENTE = cortado("PNCLIENTE", 40);
                     f.linhas.front().SERIE = cortado("SERIE", 20);
                     external_repair::DOCIMPR_RMX_RMT(f);
                 },
                 {NOME_PARTE},
                 {cortado("NOMEPRODUTO", 90), cortado("PNCLIENTE", 40), cortado("SERIE", 20)}});
    r.push_back({QStringLiteral("external_repair"), QStringLiteral("REL_RPCFOR"), [] {
                     QStringList registros;
                     for (int i = 0; i < 40; ++i) registros << QString::number(9999900 + i);
                     std::vector<external_repair::ItemDoEnvio> itens;
                     for (const QString& r : registros)
                         itens.push_back({r, QStringLiteral("9999999"), longo(12), longo(60), longo(25),
                                          QStringLiteral("P9999999"), longo(20)});
                     external_repair::IMPRIMIR_ENVIO({QStringLiteral("9999999"), longo(60), registros, itens});
                 }});
    r.push_back({QStringLiteral("external_repair"), QStringLiteral("RELENVIO"),
                 [] { external_repair::RELATORIO_ENVIO(folhaCtrlepfLonga()); }});
    r.push_back({QStringLiteral("external_repair"), QStringLiteral("RELENVIO_PEDIDO"), [] {
                     external_repair::FolhaCtrlepf f = folhaCtrlepfLonga();
                     f.cCSF = QStringLiteral("1");
                     external_repair::RELATORIO_ENVIO(f);
                 }});
    // the external-repair lists: the parties, total, status and notes at their longest; the
    // dispatches by supplier in both layouts, the statistics in every grouping's
    const auto quadroCtrlepf = [&r](const QString& nome, const services::MembroQuadro* m, const Controles& extras) {
        r.push_back({QStringLiteral("external_repair"), nome, [m, extras] {
                         const services::LeitorTela base = leitorLongo();
                         const services::LeitorTela tela = [base, extras](const QString& n) {
                             const auto i = extras.find(n);
                             return i == extras.end() ? base(n) : i->second;
                         };
                         services::MembroQuadro grade = *m;
                         if (m->leiaute)
                             if (const auto l = m->leiaute(tela)) grade.colunas = l->colunas;
                         grade.leiaute = nullptr;
                         ui::ModeloGrade g;
                         gradeLonga(g, grade, 60);
                         services::IMPRIMIR_QUADRO(*m, tela, g);
                     }});
    };
    const Controles CTRLEPF{{"LBLFORNECEDOR", longo(60)},
                            {"LBLCLIENTE", longo(60)},
                            {"LBLVALORFATURA", "99.999.999,99"},
                            {"TXTNR_NFFAT", "999999999"},
                            {"MSKDT_NFFAT", "31/12/2026"},
                            {"TXTDOCFISCAL", "999999999"},
                            {"LBLQTDETOTAL", "Qtde Total de Registros >> 99999"}};
    const auto com = [&CTRLEPF](const char* nome, const QString& valor) {
        Controles c = CTRLEPF;
        c[QString::fromLatin1(nome)] = valor;
        return c;
    };
    for (const QString& rel : external_repair::RELATORIOS_IMPRESSOS_CONSULTA_CTRLEPF())
        quadroCtrlepf(QStringLiteral("CSTA-") + rel, external_repair::IMPRESSO_CONSULTA_CTRLEPF(rel), CTRLEPF);
    for (const QString& nome : external_repair::NOMES_IMPRESSOS_CTRLEPF()) {
        const services::MembroQuadro* m = external_repair::IMPRESSO_CTRLEPF(nome);
        if (nome == QLatin1String("RELATORIO_ENVIORMT_RS")) {
            // layouts A and B, and another report, whose document ends after its filter line
            for (const char* rel : {"111", "150", "99"})
                quadroCtrlepf(nome + QLatin1Char('-') + QLatin1String(rel), m, com("LBLcREL", rel));
        } else if (nome == QLatin1String("RELATORIO_PDCIAFISCAL_RS")) {
            for (const char* chave : {"+PRODUTO+STATUS", "+PRODUTO", "+PRODUTO+NOTA+STATUS", "+PRODUTO+NOTA",
                                      "+PRODUTO+NOTA+SETOR+CCSP+STATUS", "+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS",
                                      "+PRODUTO+SITITEM", "+PRODUTO+SETOR+SITITEM", "+PRODUTO+SETOR+SITITEM+CCSP",
                                      "+PRODUTO+SETOR+SITITEM+CCSP+STATUS", "+PRODUTO+NOTA+CCSP+STATUS"})
                quadroCtrlepf(nome + QLatin1String(chave), m, com("CHAVE_AGRUPAMENTO", QString::fromLatin1(chave)));
        } else {
            quadroCtrlepf(nome, m, CTRLEPF);
        }
    }
    r.push_back({QStringLiteral("external_repair"), QStringLiteral("PRC_CTRLEPF"),
                 [] { external_repair::RELATORIO_PROTOCOLO_CTRLEPF(folhaCtrlepfLonga()); }});
    // the report centre's printouts: the monthly production in both layouts and forms (the
    // summed list in each grouping it prints), the warranty lists (the party list with the 52S
    // label), the selection and the totals at their longest
    const auto quadroRelatorio = [&r](const QString& nome, const services::MembroQuadro* m, const Controles& extras) {
        r.push_back({QStringLiteral("reports"), nome, [m, extras] {
                         const services::LeitorTela base = leitorLongo();
                         const services::LeitorTela tela = [base, extras](const QString& n) {
                             const auto i = extras.find(n);
                             return i == extras.end() ? base(n) : i->second;
                         };
                         services::MembroQuadro grade = *m;
                         if (m->leiaute)
                             if (const auto l = m->leiaute(tela)) grade.colunas = l->colunas;
                         grade.leiaute = nullptr;
                         ui::ModeloGrade g;
                         gradeLonga(g, grade, 80);
                         // the longest values of the report centre's grids' codes, dates and notes
                         static const std::map<QString, QString> CODIGOS{
                             {"STS", "9"},
                             {"SServ", "999"},
                             {"DM", "N"},
                             {"PRNFE", "9999999"},
                             {"RMR", "9999999"},
                             {"CTRLI", "P9999999"},
                             {"CTRL INTERNO", "P9999999"},
                             {"ERM", "9999999"},
                             {"CTRLS", "9999999"},
                             {"RMX/RME", "RMX -> 9999999"},
                             {"DT DISPO", "31/12/2026"},
                             {"DATA", "31/12/2026"},
                             {"DT EM", "31/12/2026"},
                             {"DT ANALISE", "31/12/2026"},
                             {"FIM-REPARO", "31/12/2026 - 23:59:59"},
                             {"NF.SAIDA", "999999999 - 31/12/2026"},
                             {"NF.FATURA", "NFSF - 999999999 - 31/12/2026"},
                             {"IBM52S", "52S" + longo(12) + "BRCE26521A0001"}};
                         for (int c = 0; c < g.Cols(); ++c) {
                             const auto v = CODIGOS.find(g.TextMatrix(0, c));
                             if (v == CODIGOS.end()) continue;
                             for (int l = 1; l < g.Rows(); ++l) g.setTextMatrix(l, c, v->second);
                         }
                         services::IMPRIMIR_QUADRO(*m, tela, g);
                     }});
    };
    const Controles RELATORIO{{"CMBOPCAO", QString::fromUtf8("A05-PRODUÇÃO FALTA SAIR - PENDENTE")},
                              {"CMBSEL", QString::fromUtf8("G-GARANTIA DE SERVIÇO")},
                              {"CHAVE_RELATORIO", QStringLiteral("+RAZAO+NOTA+PRODUTO")},
                              {"LBLQTDE_REG", QStringLiteral("Qtde Total de Registros >> 99999")},
                              {"TXTNR_NFE", QStringLiteral("999999999")},
                              {"MSKDT_NFE", QStringLiteral("31/12/2026")},
                              {"LBLIBM", QStringLiteral("S")}};
    for (const QString& nome : reports::NOMES_IMPRESSOS_RELATORIO()) {
        const services::MembroQuadro* m = reports::IMPRESSO_RELATORIO(nome);
        if (!nome.startsWith(QLatin1String("RELATORIO_PDCIAFISCAL_GERAL"))) {
            quadroRelatorio(nome, m, RELATORIO);
            // the technician sheet's layout of a list filtered by a customer
            if (nome == QLatin1String("DOC_IMPR_50")) {
                Controles cliente = RELATORIO;
                cliente["CHAVE_RELATORIO"] = QStringLiteral("+RAZAO");
                quadroRelatorio(nome + QStringLiteral("-RAZAO"), m, cliente);
            }
            // the pending printouts' layouts: the fiscal ones by key, the sector ones, the summary
            const auto chaves = [&](const char* perfil, const char* cREL, std::initializer_list<const char*> lista) {
                for (const char* chave : lista) {
                    Controles c = RELATORIO;
                    c["LBLPERFIL"] = QString::fromLatin1(perfil);
                    c["LBLcREL"] = QString::fromLatin1(cREL);
                    c["FORMA_RELATORIO"] = QStringLiteral("ANALITICO");
                    c["CHAVE_RELATORIO"] = QString::fromLatin1(chave);
                    quadroRelatorio(nome + QLatin1Char('-') + QLatin1String(perfil) + QLatin1String(chave), m, c);
                }
            };
            if (nome == QLatin1String("RELATORIO_PDCIAFISCAL_NF")) {
                chaves("AB", "46",
                       {"GERAL", "+NOTA", "+PRODUTO", "+RAZAO+NOTA", "+RAZAO+PRODUTO", "+NOTA+PRODUTO",
                        "+RAZAO+NOTA+PRODUTO"});
                chaves("A", "45", {"GERAL", "+RAZAO", "+RAZAO+PRODUTO"});
                for (const char* agrupamento : {"+DATA+EQP", "+EQP", "+PRODUTO"}) {
                    Controles sintetico = RELATORIO;
                    sintetico["FORMA_RELATORIO"] = QStringLiteral("SINTETICO");
                    sintetico["CHAVE_AGRUPAMENTO"] = QString::fromLatin1(agrupamento);
                    quadroRelatorio(nome + QLatin1Char('-') + QLatin1String(agrupamento), m, sintetico);
                }
            }
            if (nome == QLatin1String("RELATORIO_PDCIAFISCAL_FISCAL_NF")) chaves("A", "", {"+RAZAO", "+RAZAO+PRODUTO"});
            continue;
        }
        Controles analitico = RELATORIO;
        analitico["FORMA_RELATORIO"] = QStringLiteral("ANALITICO");
        quadroRelatorio(nome + QStringLiteral("-ANALITICO"), m, analitico);
        for (const char* agrupamento : {"+DATA", "+DATA+EQP", "+EQP", "+PRODUTO"}) {
            Controles sintetico = RELATORIO;
            sintetico["FORMA_RELATORIO"] = QStringLiteral("SINTETICO");
            sintetico["CHAVE_AGRUPAMENTO"] = QString::fromLatin1(agrupamento);
            quadroRelatorio(nome + QLatin1Char('-') + QLatin1String(agrupamento), m, sintetico);
        }
    }
    r.push_back({QStringLiteral("external_repair"), QStringLiteral("ROCFD"), [] {
                     external_repair::FolhaOcf f;
                     f.LBLOCF = QStringLiteral("OCF9999999");
                     f.FORNECEDOR = NOME_PARTE;
                     for (const QStringList& l : linhasLongas(150, 13, CELULA_LONGA, 2))
                         f.UNIDADES.push_back({l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[10], l[11],
                                               QStringLiteral("31/12/2026")});  // the delivery term
                     f.LBLvOCF = QStringLiteral("99.999.999,99");
                     f.LBLITEMS = f.LBLQTD_IPRNF = QStringLiteral("99999");
                     f.LBLTIPO_OPFI = f.LBLFORMA_OPFI = f.LBLOPERACAO_FINANCEIRA = f.LBLPRAZO_OPFI = longo(30);
                     f.MODALIDADE_FRETE = f.NOME_FRETE = longo(40);
                     f.LBLTRANSPORTADORA = longo(60);
                     // the first unit's product name and part number longer than their columns
                     f.UNIDADES.front().NOME_PRODUTO = cortado("NOMEPRODUTO", 90);
                     f.UNIDADES.front().PN_CLIENTE = cortado("PNCLIENTE", 60);
                     external_repair::RELATORIO_ROCFD(f);
                 },
                 {NOME_PARTE},
                 {cortado("NOMEPRODUTO", 90), cortado("PNCLIENTE", 60)}});
    r.push_back({QStringLiteral("purchasing"), QStringLiteral("ROCF"), [] {
                     // the direct purchase order's reprint with every value at its longest, over pages
                     purchasing::OrdemCompra o;
                     o.NR_OCF = QStringLiteral("99999999999");
                     o.OCF = longo(20);
                     o.STATUS = longo(60);
                     o.EMITIDO_POR = longo(60);
                     o.RAZAO_SOCIAL = NOME_PARTE;
                     o.CNPJ_CPF = QStringLiteral("99.999.999/9999-99");
                     o.IE_RG = longo(20);
                     o.ENDERECO = longo(100);
                     o.BAIRRO = longo(30);
                     o.CIDADE = longo(30);
                     o.UF = QStringLiteral("SP");
                     o.CEP = QStringLiteral("99999-999");
                     o.TELEFONE = longo(20);
                     o.EMAIL = longo(60);
                     o.NR_PCFOR = QStringLiteral("99999999999");
                     o.TIPO_CPRA = longo(30);
                     o.TE = QStringLiteral("99");
                     o.NOME_ESTOQUE = longo(30);
                     o.NOME_VENDEDORFOR = longo(30);
                     o.PEDIDO_FOR = longo(20);
                     o.DT_PEDFOR = o.DT_PRZ = o.DT_VALOC = QStringLiteral("31/12/2026");
                     o.PRAZO_ENTREGA = longo(20);
                     o.OBSERVACAO = longo(400);
                     o.vOCF = QStringLiteral("99.999.999,99");
                     o.TIPO_OPFI = o.FORMA_OPFI = o.OPERACAO_FINANCEIRA = o.PRAZO_OPFI = longo(30);
                     o.OPFI = o.TPAR = QStringLiteral("999");
                     o.PARCELADO = true;
                     o.GRD = o.cGD = o.TPD = o.CCC = QStringLiteral("9999");
                     o.GRUPO_DESPESA = o.NOME_GASTO = o.NOME_DESPCOD = o.CENTRO_CUSTO = longo(40);
                     purchasing::ItensPcfor itens;
                     for (const QStringList& l : linhasLongas(120, 13, CELULA_LONGA, 0)) {
                         QStringList c = l;
                         c[5] = QStringLiteral("99999");
                         c[6] = c[7] = QStringLiteral("99.999.999,99");
                         itens.linhas.push_back({c[0], c});
                     }
                     itens.ITEMS = 120;
                     itens.QTDE = plataforma::Decimal::dePonto(QStringLiteral("9999999"));
                     itens.VALOR = plataforma::Decimal::dePonto(QStringLiteral("99999999.99"));
                     purchasing::PrevisaoOcf previsao;
                     for (int i = 1; i <= 60; ++i)
                         previsao.linhas.push_back({i % 2 == 0,
                                                    {QString::number(i), QStringLiteral("999"),
                                                     QStringLiteral("31/12/2026"), QStringLiteral("99.999.999,99"),
                                                     longo(30), longo(30)}});
                     previsao.TOTAL = plataforma::Decimal::dePonto(QStringLiteral("99999999.99"));
                     purchasing::IMPRIMIR_FOLHA_OCF(o, itens, previsao);
                 },
                 {QStringLiteral("99999999999"), QStringLiteral("99.999.999,99")}});
    r.push_back({QStringLiteral("services"), QStringLiteral("CABECALHO_RODAPE"), [] {
                     // the wide header and footer of the landscape reports
                     Printer().setOrientation(PAISAGEM);
                     Printer().setPaperSize(PAPEL_A4);
                     services::IMPRIMIR_CABECALHO_DATA(longo(80));
                     services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
                     Printer().setFontSize(8);  // the reports' body font, which their footers print in
                     services::IMPRIMIR_RODAPE(QStringLiteral("0079-RDPGRAZAO"), QStringLiteral("1.01"),
                                               QStringLiteral("REIMPRIMIR"), 99999);
                     Printer().EndDoc();
                 }});
    r.push_back({QStringLiteral("services"), QStringLiteral("CABECALHO_RODAPE_ESTREITO"), [] {
                     Printer().setOrientation(RETRATO);
                     Printer().setPaperSize(PAPEL_A4);
                     services::IMPRIMIR_CABECALHO_DATA_ESTREITO(longo(60));
                     Printer().setFontSize(8);
                     services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("0079-RDPGRAZAO"), QStringLiteral("1.01"),
                                                           QStringLiteral("REIMPRESSAO"), 99999);
                     Printer().EndDoc();
                 }});
    // the own outgoing NF-e's printouts, their grids and labels at their longest
    const auto gradeNota = [](ui::ModeloGrade& g, int colunas, int n) {
        g.setCols(colunas);
        g.setRows(n + 1);
        for (int l = 1; l <= n; ++l)
            for (int c = 0; c < colunas; ++c) g.setTextMatrix(l, c, longo(c == 0 ? 4 : CELULA_LONGA));
    };
    // the product report's heading at its longest: company, party, numbers and date
    const auto relatorioProdutos = [] {
        fiscal::RelatorioProdutos rel;
        rel.empresa = longo(45);
        rel.emitente = NOME_PARTE;
        rel.NR_DF = QStringLiteral("999999999");
        rel.dhEmi = QStringLiteral("31/12/2026");
        rel.NR_FISCAL = QStringLiteral("9999999");
        return rel;
    };
    // the shipment layout (a unit's serial and situation in columns 8 and 13), and the same
    // report read by a column map (the own NF-e lookup by number and the CT-e and NFC-e details:
    // the fiscal number at column 15 of its heading line, the service layout's order, name, part
    // number, control, serial and situation); the serial and situation as the demo's units hold
    // them (printed whole), the first unit's product name and part number longer than their
    // columns
    const auto relatorioProdutosCom = [&r, gradeNota, relatorioProdutos](
                                          const char* nome, int colunas, int serie, int situacao,
                                          std::optional<fiscal::ColunasRelatorioProdutos> mapa) {
        r.push_back({QStringLiteral("fiscal_detail"),
                     QString::fromLatin1(nome),
                     [=] {
                         fiscal::RelatorioProdutos rel = relatorioProdutos();
                         if (mapa) rel.colunas = mapa;
                         else rel.protocolo = QStringLiteral("9999999");
                         ui::ModeloGrade g;
                         gradeNota(g, colunas, 70);
                         for (int l = 1; l <= 70; ++l) {
                             g.setTextMatrix(l, serie, QStringLiteral("SN-NB100-0001"));
                             g.setTextMatrix(l, situacao, QStringLiteral("LIBERADO PARA ENVIO"));
                             if (!mapa) continue;
                             g.setTextMatrix(l, mapa->os, QStringLiteral("999999"));
                             g.setTextMatrix(l, mapa->ctrli, longo(10));
                         }
                         g.setTextMatrix(1, 3, cortado("NOMEPRODUTO", 90));
                         g.setTextMatrix(1, 4, cortado("PNCLIENTE", 40));
                         fiscal::IMPRIMIR_RELATORIO_PRODUTOS(rel, g);
                     },
                     {QStringLiteral("SN-NB100-0001"), QStringLiteral("LIBERADO PARA ENVIO"), NOME_PARTE},
                     {cortado("NOMEPRODUTO", 90), cortado("PNCLIENTE", 40)}});
    };
    relatorioProdutosCom("RELATORIO_RELPROD", 19, 8, 13, std::nullopt);
    relatorioProdutosCom("RELATORIO_RELPROD_MAPA", 17, 7, 16, fiscal::ColunasRelatorioProdutos{5, 3, 4, 6, 7, 16});
    const auto rotulosNota = [] {
        fiscal::RotulosNFe l;
        for (const char* n : {"LBLNR_DF", "LBLNR_FISCAL", "LBLRMX", "LBLNR_FAT", "LBLnFat", "LBLNR_RECEITA", "LBLnAEF",
                              "LBLNR_CTRLS", "LBLNR_ERM"})
            l[QString::fromLatin1(n)] = QStringLiteral("9999999");
        for (const char* n : {"LBLEMITENTE", "LBLDESTINATARIO", "LBLORDEMCOMPRA", "LBLTIPO_PRENOTA",
                              "LBLFC_DT_HR_EM_RMX", "LBLTIPO_OFE", "LBLOPERACAO_ESPECIFICA", "LBLLDF", "LBLTIPO_TLDF",
                              "LBLMODELO_FISCAL", "LBLSITUACAODOCFISCAL", "LBLNATUREZA_OPERACAO", "LBLSTATUS_MERIDANO",
                              "LBLNFe_EMITIDAPOR", "LBLIDENTIFICA_EMITENTE", "LBLTIPO_NF"})
            l[QString::fromLatin1(n)] = longo(40);
        // the code tables' texts as the installation holds them
        l["LBLTIPO_NF"] = QStringLiteral("1-Saida");
        l["LBLIDENTIFICA_EMITENTE"] = QStringLiteral("0- Emissão própria");
        l["LBLLDF"] = l["LBLTIPO_TLDF"] = longo(30);
        l["LBLEMITENTE"] = l["LBLDESTINATARIO"] = longo(45);
        l["LBLTpNf"] = l["LBLIDF_EM"] = l["LBLTLDF"] = QStringLiteral("1");
        l["LBLAAMM"] = QStringLiteral("2612");
        l["LBLdhEmi"] = l["LBLDT_LDF"] = l["LBLDT_VDF"] = QStringLiteral("31/12/2026");
        return l;
    };
    r.push_back({QStringLiteral("fiscal_detail"), QStringLiteral("DOCIMPR_FFD_PROPRIO"), [gradeNota, rotulosNota] {
                     ui::ModeloGrade pagamento, itens;
                     gradeNota(pagamento, 15, 6);
                     for (int l = 1; l <= 6; ++l) {
                         pagamento.setTextMatrix(l, 1, QStringLiteral("999"));
                         pagamento.setTextMatrix(l, 2, longo(15));
                         pagamento.setTextMatrix(l, 3, QStringLiteral("31/12/2026"));
                         pagamento.setTextMatrix(l, 4, QStringLiteral("99.999.999,99"));
                         pagamento.setTextMatrix(l, 6, QStringLiteral("9999999"));
                         pagamento.setTextMatrix(l, 13, QStringLiteral("999999999-31/12/2026"));
                     }
                     gradeNota(itens, 37, 70);
                     // the item cells the sheet prints, at the longest each column holds
                     for (int l = 1; l <= 70; ++l) {
                         itens.setTextMatrix(l, 1, QStringLiteral("9999999"));
                         itens.setTextMatrix(l, 2, longo(8));
                         itens.setTextMatrix(l, 5, QStringLiteral("99999,9999"));
                         itens.setTextMatrix(l, 9, QStringLiteral("99999999"));
                         itens.setTextMatrix(l, 10, QStringLiteral("999.999,9999"));
                         itens.setTextMatrix(l, 11, QStringLiteral("9.999.999,99"));
                     }
                     fiscal::IMPRIMIR_FFD_PROPRIO(rotulosNota(), longo(60), pagamento, itens);
                 }});
    r.push_back({QStringLiteral("fiscal_detail"), QStringLiteral("DOCIMPR_AEF_DETALHADO"), [rotulosNota] {
                     // a document with its totals, items and entries at their longest
                     suporte::executar(
                         "INSERT INTO fiscal_arqlf (NR_FISCAL, SIT_REG, vTotPROD, vTotNF, vTotFRETE, "
                         "vTotICMS, vTotTRIB, vTotFCPUF_Dest) VALUES (9999999, 'E', 9999999.99, "
                         "9999999.99, 999999.99, 999999.99, 999999.99, 999999.99)");
                     for (int i = 0; i < 3; ++i)
                         suporte::executar(
                             "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, cPROD, xProd, NCM, CFOP, "
                             "qCom, vUnCom, vProd, vICMS, vIST, vNF) VALUES (9999999, ?, ?, ?, "
                             "'99999999', '5915', 9999.9999, 999999.99, 9999999.99, 999999.99, "
                             "999999.99, 9999999.99)",
                             {i + 1, longo(20), longo(60)});
                     suporte::executar(
                         "INSERT INTO fiscal_arqsf_relnota (IDpRnf, NR_FISCAL, CFOP_E, vCONTABIL, "
                         "VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_IPI, VL_PIS, VL_COFINS, SIT_REG) VALUES "
                         "(1, 9999999, '5915', 9999999.99, 9999999.99, 18, 999999.99, 99999.99, "
                         "99999.99, 99999.99, 'E')");
                     fiscal::IMPRIMIR_FAEF(rotulosNota(), longo(80));
                 },
                 {},
                 {},
                 false,
                 true});
    // items that carry their ICMS (situation, base, rate, value), IPI, freight, insurance, other
    // costs and discount, every amount at its longest, and entries with every base, rate and value:
    // each row stays on one line of the landscape page; the first item's product code, its code
    // and its name longer than their columns print cut with the mark
    r.push_back({QStringLiteral("fiscal_detail"),
                 QStringLiteral("DOCIMPR_AEF_DETALHADO_ICMS"),
                 [rotulosNota] {
                     suporte::executar(
                         "INSERT INTO fiscal_arqlf (NR_FISCAL, SIT_REG, vTotPROD, vTotNF, vTotBCICMS, vTotICMS) "
                         "VALUES (9999997, 'E', 9999999.99, 9999999.99, 9999999.99, 999999.99)");
                     suporte::executar(
                         "INSERT INTO fiscalztr_cst_icms (IDcstICMS, CST_ICMS, NOME_CSTICMS) VALUES (90, '090', 'OUTRAS')");
                     suporte::executar(
                         "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO) VALUES (99997, ?, ?), (99998, ?, ?)",
                         {cortado("CODIGOPRODUTO", 30), cortado("NOMEPRODUTO", 90), longo(10), longo(60)});
                     // (as many rows as one page holds: the sheet makes no page breaks of its own)
                     for (int i = 0; i < 8; ++i)
                         suporte::executar(
                             "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, CODPROD, cPROD, NCM, CFOP, uCOM, "
                             "uTRIB, qCom, vUnCom, vProd, qTrib, vUnTrib, IDcstICMS, vBC_ICMS, pICMS, vICMS, vFrete, "
                             "vSeguro, vOutros, vDesc, vIPI, vIST, vNF) VALUES (9999997, ?, ?, ?, '99999999', '5915', "
                             "'UN', 'UN', 99999.9999, 999999.9999, 9999999.99, 99999.9999, 999999.9999, '90', "
                             "9999999.99, 18, 999999.99, 999999.99, 999999.99, 999999.99, 999999.99, 999999.99, "
                             "999999.99, 9999999.99)",
                             {i + 1, i == 0 ? 99997 : 99998, i == 0 ? cortado("CODITEM", 40) : longo(20)});
                     suporte::executar(
                         "INSERT INTO fiscal_arqsf_relnota (IDpRnf, NR_FISCAL, CFOP_E, COD_INF_ITEM, vCONTABIL, "
                         "VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_IPI, ALIQ_IPI, VL_IPI, VL_BC_PIS, ALIQ_PIS, VL_PIS, "
                         "VL_BC_COFINS, ALIQ_COFINS, VL_COFINS, SIT_REG) SELECT IDpRNF, 9999997, '5915', '99999', "
                         "9999999.99, 9999999.99, 18, 999999.99, 9999999.99, 15, 999999.99, 9999999.99, 1.65, "
                         "999999.99, 9999999.99, 7.6, 999999.99, 'E' FROM fiscal_arqlf_relnota WHERE NR_FISCAL = "
                         "9999997");
                     fiscal::RotulosNFe l = rotulosNota();
                     l["LBLNR_FISCAL"] = QStringLiteral("9999997");
                     fiscal::IMPRIMIR_FAEF(l, longo(80));
                 },
                 {QStringLiteral("9.999.999,99"), QStringLiteral("999.999,99"), QStringLiteral("18,00")},
                 {cortado("CODIGOPRODUTO", 30), cortado("NOMEPRODUTO", 90), cortado("CODITEM", 40)},
                 true,
                 true});
    // a document without its number: the header and the footer alone
    r.push_back({QStringLiteral("fiscal_detail"), QStringLiteral("DOCIMPR_AEF_DETALHADO_SEM_NUMERO"), [rotulosNota] {
                     fiscal::RotulosNFe l = rotulosNota();
                     l["LBLNR_FISCAL"].clear();
                     fiscal::IMPRIMIR_FAEF(l, longo(80));
                 }});
    // the own inbound NF-e's FFD: the receipt block, the period and CFOP, the inbound item columns
    r.push_back(
        {QStringLiteral("fiscal_detail"), QStringLiteral("DOCIMPR_FFD_PROPRIO_ENTRADA"), [gradeNota, rotulosNota] {
             fiscal::RotulosNFe l = rotulosNota();
             l["LBLTpNf"] = QStringLiteral("0");
             l["LBLTIPO_NF"] = QStringLiteral("0-Entrada");
             l["LBLRMR"] = QStringLiteral("9999999");
             l["LBLOCF"] = l["LBLFC_DT_HR_EM_RMR"] = longo(40);
             l["LBLIDENTIFICAO_EMISSOR"] = QStringLiteral("0- Emissão própria");
             // the inbound header is taller than the outgoing one: items over three pages
             ui::ModeloGrade pagamento, itens;
             gradeNota(itens, 25, 100);
             for (int k = 1; k <= 100; ++k) {
                 itens.setTextMatrix(k, 1, QStringLiteral("9999999"));
                 itens.setTextMatrix(k, 4, QStringLiteral("99999,9999"));
                 itens.setTextMatrix(k, 8, QStringLiteral("99999999"));
                 itens.setTextMatrix(k, 9, QStringLiteral("999.999,9999"));
                 itens.setTextMatrix(k, 11, QStringLiteral("9.999.999,99"));
                 itens.setTextMatrix(k, 24, QStringLiteral("9999999"));
             }
             fiscal::VarianteFfd v;
             v.entrada = true;
             v.AAMM = QStringLiteral("2612");
             v.CFOP = QStringLiteral("1949");
             fiscal::IMPRIMIR_FFD_PROPRIO(l, longo(60), pagamento, itens, v);
         }});
    // the received NF-e's printouts: the receipt units and the note's labels at their longest, with
    // the rows their first page holds (a long cell takes a second line under the sheets' narrow
    // columns); long lists page through the item table the outgoing sheets above run with 70 rows
    const auto rotulosTerceiro = [rotulosNota] {
        fiscal::RotulosNFe l = rotulosNota();
        l["LBLRMR"] = l["LBLVNRXML"] = QStringLiteral("9999999");
        l["LBLTIPO_RMERC"] = l["LBLFC_DT_HR_EM_RMR"] = longo(40);
        l["LBLFC_DT_HR_XML"] = QStringLiteral("ABCDEFGHIJKLMNOPQRST-31/12/2026-23:59:59");
        l["AAMM_AEF"] = QStringLiteral("2612");
        return l;
    };
    r.push_back({QStringLiteral("fiscal_detail"),
                 QStringLiteral("RELATORIO_RELPROD_TERCEIRO"),
                 [gradeNota, relatorioProdutos] {
                     fiscal::RelatorioProdutos rel = relatorioProdutos();
                     rel.recebimento = true;
                     ui::ModeloGrade g;
                     gradeNota(g, 14, 15);
                     // the cells the report prints, at the longest each holds: a service order
                     // number of the mask's six digits, the internal control, the cut name and
                     // customer part number, and a unit's serials and situation as the demo's
                     // units hold them (printed whole)
                     for (int l = 1; l <= 15; ++l) {
                         g.setTextMatrix(l, 3, QStringLiteral("999999"));
                         g.setTextMatrix(l, 4, longo(10));
                         g.setTextMatrix(l, 10, longo(40));
                         g.setTextMatrix(l, 8, longo(25));
                         g.setTextMatrix(l, 5, QStringLiteral("SN-NB100-0001"));
                         g.setTextMatrix(l, 6, QStringLiteral("CLI-0000001"));
                         g.setTextMatrix(l, 7, QStringLiteral("COM DEFEITO"));
                     }
                     g.setTextMatrix(1, 10, cortado("NOMEPRODUTO", 90));
                     g.setTextMatrix(1, 8, cortado("PNCLIENTE", 40));
                     fiscal::IMPRIMIR_RELATORIO_PRODUTOS(rel, g);
                 },
                 {QStringLiteral("SN-NB100-0001"), QStringLiteral("CLI-0000001"), QStringLiteral("COM DEFEITO"),
                  NOME_PARTE},
                 {cortado("NOMEPRODUTO", 90), cortado("PNCLIENTE", 40)}});
    r.push_back({QStringLiteral("fiscal_detail"), QStringLiteral("DOCIMPR_FFD_TERCEIRO"), [gradeNota, rotulosTerceiro] {
                     ui::ModeloGrade itens;
                     gradeNota(itens, 25, 15);
                     // the item cells the sheet prints, at the longest each column holds
                     for (int l = 1; l <= 15; ++l) {
                         itens.setTextMatrix(l, 0, QStringLiteral("999"));
                         itens.setTextMatrix(l, 1, longo(6));
                         itens.setTextMatrix(l, 2, longo(50));
                         itens.setTextMatrix(l, 4, QStringLiteral("99999,9999"));
                         itens.setTextMatrix(l, 8, QStringLiteral("99999999"));
                         itens.setTextMatrix(l, 9, QStringLiteral("999.999,9999"));
                         itens.setTextMatrix(l, 11, QStringLiteral("9.999.999,99"));
                         itens.setTextMatrix(l, 24, QStringLiteral("9999999"));
                     }
                     // the first item's name longer than its column; the note's parties at their
                     // longest
                     itens.setTextMatrix(1, 2, cortado("NOMEPRODUTO", 90));
                     fiscal::RotulosNFe l = rotulosTerceiro();
                     l["LBLEMITENTE"] = l["LBLDESTINATARIO"] = NOME_PARTE;
                     fiscal::IMPRIMIR_FFD_TERCEIRO(l, longo(60), itens);
                 },
                 {NOME_PARTE},
                 {cortado("NOMEPRODUTO", 90)}});
    r.push_back({QStringLiteral("fiscal_detail"), QStringLiteral("DOCIMPR_AEF_DETALHADO_TERCEIRO"), [rotulosTerceiro] {
                     // a note with its totals, items and one fiscal-book entry at their longest
                     suporte::executar(
                         "INSERT INTO fiscal_arqlf (NR_FISCAL, SIT_REG, vTotPROD, vTotNF, vTotFRETE, "
                         "vTotICMS, vTotTRIB, vTotFCPUF_Dest) VALUES (9999998, 'E', 9999999.99, "
                         "9999999.99, 999999.99, 999999.99, 999999.99, 999999.99)");
                     suporte::executar(
                         "INSERT INTO fiscal_arqsf_relnota (IDpRnf, NR_FISCAL, CFOP_E, vCONTABIL, "
                         "VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_IPI, VL_PIS, VL_COFINS, SIT_REG) VALUES "
                         "(2, 9999998, '1915', 9999999.99, 9999999.99, 18, 999999.99, 99999.99, "
                         "99999.99, 99999.99, 'E')");
                     for (int i = 0; i < 3; ++i)
                         suporte::executar(
                             "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, cPROD, xProd, NCM, CFOP, "
                             "qCom, vUnCom, vProd, vBC_ICMS, pICMS, vICMS, vIST, vNF) VALUES (9999998, ?, ?, ?, "
                             "'99999999', '1915', 9999.9999, 999999.99, 9999999.99, 9999999.99, 18, 999999.99, "
                             "999999.99, 9999999.99)",
                             {i + 1, longo(20), longo(60)});
                     fiscal::RotulosNFe l = rotulosTerceiro();
                     l["LBLNR_FISCAL"] = QStringLiteral("9999998");
                     fiscal::IMPRIMIR_FAEF_TERCEIRO(l, longo(80));
                 },
                 {},
                 {},
                 false,
                 true});
    // the documentation browser's lists, each over a grid of the longest values its columns
    // print, and the choice sheet of its tree
    {
        desk::SelecaoDocumentacao s;
        s.LBLPSE = QStringLiteral("9994");
        s.CMBSEL = longo(40);
        s.CMBRELATORIO = QStringLiteral("ESTATISTICA");
        s.CMBORDENAR = QStringLiteral("CODIGO");
        s.LBLITENSELECIONADOS = QStringLiteral("Foram selecionados >> 99999 Items");
        s.CMBDOC_AST = s.CMBDOC_TOPICO = s.CMBDOC_PROCEDIMENTO = s.CMBPROCESSOS = longo(60);
        s.CMBMODULOMERIDANO = s.CMBMODULO_CFS = s.CMBFORMULARIO = s.CMBSTATUS_PROCESSO = longo(60);
        s.LBLLAST = s.LBLTOP = s.LBLPRC = s.LBLPSE_CSTA = s.LBLCODCMS = s.LBLCODCFS = s.LBLSTATUS_PSE =
            QStringLiteral("99999");
        using desk::ListaDoc;
        const std::tuple<const char*, ListaDoc, const char*, int> LISTAS[] = {
            {"DOC_GERAL", ListaDoc::Geral, "AST+CMS+CFS+SPSE", 16},
            {"DOC_GERAL_CMS_SPSE", ListaDoc::Geral, "+CMS+SPSE", 16},
            {"DOC_AST", ListaDoc::Assunto, "AST", 16},
            {"DOC_AST_SPSE", ListaDoc::AssuntoStatus, "AST+SPSE", 16},
            {"DOC_CMS", ListaDoc::Modulo, "+CMS", 16},
            {"DOC_AST_TOP", ListaDoc::AssuntoTopico, "AST+TOP", 16},
            {"DOC_AST_TOP_PRC", ListaDoc::Procedimento, "AST+TOP+PRC", 16},
            {"DOC_AST_TOP_PRC_PSE", ListaDoc::Processo, "AST+TOP+PRC+PSE", 16},
            {"DOC_FORMULARIO", ListaDoc::Formularios, "+CMS", 12},
        };
        for (const auto& [nome, lista, codigo, colunas] : LISTAS) {
            r.push_back({QStringLiteral("desk"), QString::fromLatin1(nome),
                         [s, lista = lista, codigo = codigo, colunas = colunas] {
                             ui::ModeloGrade g;
                             g.setCols(colunas);
                             g.setRows(91);
                             for (int l = 1; l <= 90; ++l)
                                 for (int c = 0; c < colunas; ++c) {
                                     // codes, dates and the revision marks at their length, names long
                                     const bool codigoCurto = colunas == 16
                                                                  ? QList<int>{0, 2, 4, 6, 8, 11, 13, 14}.contains(c)
                                                                  : QList<int>{0, 4, 6, 7, 8, 9, 10}.contains(c);
                                     const bool data = colunas == 16 ? c == 10 : c == 2;
                                     g.setTextMatrix(l, c,
                                                     codigoCurto ? QStringLiteral("99999")
                                                     : data      ? QStringLiteral("31/12/2026")
                                                     // the first row's names longer than any column
                                                     : l == 1    ? cortado(QByteArray::number(c).prepend("NOME").constData(), 120)
                                                                 : longo(60));
                                 }
                             desk::IMPRIMIR_LISTA_DOC(lista, s, QString::fromLatin1(codigo), g);
                         },
                         {},
                         colunas == 16 ? QStringList{cortado("NOME1", 120), cortado("NOME3", 120), cortado("NOME5", 120),
                                                     cortado("NOME7", 120), cortado("NOME9", 120), cortado("NOME12", 120),
                                                     cortado("NOME15", 120)}
                                       : QStringList{cortado("NOME1", 120), cortado("NOME3", 120), cortado("NOME5", 120),
                                                     cortado("NOME11", 120)},
                         true});
        }
    }
    // the process manual's sheets, catalogues, lists and labels over rows of the longest values
    {
        const desk::EscolhaArvore arvore{QStringLiteral("99999"), longo(60), QStringLiteral("99999"), longo(60),
                                         QStringLiteral("99999"), longo(60), QStringLiteral("99999"), longo(60)};
        // the rows once, for every layout of the manual
        const auto feitas = std::make_shared<bool>(false);
        const auto documentacao = [feitas] {
            if (*feitas) return;
            *feitas = true;
            for (int i = 1; i <= 100; ++i) {
                suporte::executar(
                    "INSERT INTO meridano_doc_ast (AST, ASSUNTO, LAST, FAIXA, PASTA, SIT_REG) VALUES "
                    "(?, ?, ?, ?, ?, 'E')",
                    {99000 + i, longo(60), longo(12), QStringLiteral("999-999"), longo(12)});
                suporte::executar(
                    "INSERT INTO meridano_doc_ast_topico (TOP, NOME_TOPICO, AST, SIT_REG) VALUES "
                    "(?, ?, 99999, 'E')",
                    {99000 + i, longo(60)});
                suporte::executar(
                    "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, TOP, SIT_REG) "
                    "VALUES (?, ?, 99999, 'E')",
                    {99000 + i, longo(60)});
                suporte::executar(
                    "INSERT INTO meridano_doc_pse_processo (PSE, SEL, PRC, SIT_REG) VALUES (?, ?, 99999, 'E')",
                    {99000 + i, longo(i % 2 ? 60 : 50)});
                suporte::executar("INSERT INTO meridano_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (99999, ?, 'E')",
                                  {99000 + i});
                suporte::executar("INSERT INTO meridano_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (?, ?, 'E')",
                                  {99000 + i, longo(i % 2 ? 60 : 50)});
                suporte::executar(
                    "INSERT INTO meridano_doc_relatorio_rps (cREL, dRS, PRINT, NOME_REL, AGRUPADA_POR, "
                    "SIT_REG) VALUES (99999, ?, ?, ?, ?, 'E')",
                    {QStringLiteral("RPS-%1").arg(i), longo(30), longo(30), longo(20)});
                suporte::executar(
                    "INSERT INTO meridano_documento_cursos_afsd (TITULO, DETALHE, CMS, SIT_REG) VALUES "
                    "(?, ?, 18, 'E')",
                    {longo(12), longo(80)});
            }
        };
        const std::pair<const char*, std::function<void()>> MANUAL[] = {
            {"MANUAL_CAPA_AST", [arvore] { desk::IMPRIMIR_CAPA_ASSUNTO(arvore); }},
            {"MANUAL_CAPA_TOP", [arvore] { desk::IMPRIMIR_CAPA_TOPICO(arvore); }},
            {"MANUAL_CAPA_PRC", [arvore] { desk::IMPRIMIR_CAPA_PROCEDIMENTO(arvore); }},
            {"MANUAL_CATALOGO_RELATORIOS", [arvore] { desk::IMPRIMIR_CATALOGO_RELATORIOS(arvore); }},
            {"MANUAL_CATALOGO_RPS",
             [arvore] { desk::IMPRIMIR_CATALOGO_ESPECIFICACOES(arvore, QStringLiteral("99999"), longo(60)); }},
            {"MANUAL_LISTA_AST", [] { desk::IMPRIMIR_LISTA_ASSUNTOS(); }},
            {"MANUAL_LISTA_CURSOS", [] { desk::IMPRIMIR_LISTA_CURSOS(); }},
        };
        for (const auto& [nome, imprimir] : MANUAL)
            r.push_back({QStringLiteral("desk"), QString::fromLatin1(nome), [documentacao, imprimir = imprimir] {
                             documentacao();
                             imprimir();
                         }});
        // the labels with what a folder and an ASF are given
        r.push_back({QStringLiteral("desk"), QStringLiteral("MANUAL_ETIQUETA_PASTA"),
                     [] { desk::IMPRIMIR_ETIQUETA_PASTA(QStringLiteral("PASTA 12"), QStringLiteral("001/010")); }});
        r.push_back({QStringLiteral("desk"), QStringLiteral("MANUAL_ETIQUETA_ASF"),
                     [] { desk::IMPRIMIR_ETIQUETA_ASF(QStringLiteral("ASF-0007"), longo(47), longo(60)); }});
    }
    // the task sheet: two tasks with every value at its longest, a text of several lines
    r.push_back({QStringLiteral("desk"), QStringLiteral("FORMULARIO_TAREFAS"), [] {
                     desk::LinhaImprCorreio l{99999,
                                              longo(20),
                                              longo(100),
                                              Valor(QDate(2026, 12, 31)),
                                              QStringLiteral("23:59:59"),
                                              longo(60),
                                              QStringLiteral("E"),
                                              longo(60),
                                              99999,
                                              longo(600),
                                              longo(60)};
                     desk::GRAVAR_IMPRCORREIO(QStringLiteral("ESTACAO01"), {l, l});
                     desk::IMPRIMIR_FORMULARIO_TAREFAS(QStringLiteral("ESTACAO01"));
                 },
                 {},
                 {},
                 false,
                 // each caption and its value on one line
                 true});
    r.push_back({QStringLiteral("desk"), QStringLiteral("DOC_SELECAO_PSE"), [] {
                     desk::IMPRIMIR_CAPA_PROCESSO({QStringLiteral("99999"), longo(60), QStringLiteral("99999"),
                                                   longo(60), QStringLiteral("99999"), longo(60),
                                                   QStringLiteral("99999"), longo(60)});
                 }});
    // the correction register's request document of each kind, every value at its longest and
    // details of several long lines
    for (const char* tipo : {"1", "2", "3"}) {
        r.push_back({QStringLiteral("desk"), QStringLiteral("DOCUMENTO_DSIC_") + QLatin1String(tipo), [tipo] {
                         desk::DocumentoDsic d;
                         d.EMPRESA = longo(60);
                         d.IDtDSIC = QLatin1String(tipo);
                         d.NR_DSIC = QStringLiteral("9999999");
                         d.NR_ERRO = QStringLiteral("9999999");
                         d.ERRO = d.TITULO = longo(255);
                         d.STATUS_PDS = longo(80);
                         d.PRIORIDADE = QStringLiteral("SUPER ALTA");
                         d.ASSUNTO = d.TOPICO = d.PROCEDIMENTO = d.PROCESSO = d.MODULO = d.FORMULARIO = longo(255);
                         d.TOP = d.PRC = d.PSE = d.CMS = d.CFS = QStringLiteral("99999");
                         d.DETALHE =
                             longo(300) + QStringLiteral("\n") + longo(40) + QStringLiteral("\r\n\n") + longo(120);
                         desk::IMPRIMIR_DOCUMENTO_DSIC(d);
                     }});
    }
    // the error list in both column sets over 137 rows (three pages) of the longest cells
    for (const char* selecao : {"+MODULO", "GERAL"}) {
        r.push_back({QStringLiteral("desk"), QStringLiteral("CONSULTA_ERROS") + QLatin1String(selecao), [selecao] {
                         desk::ListaErros l;
                         l.EMPRESA = longo(60);
                         l.MODULO = longo(60);
                         l.CONTAGEM = QStringLiteral("Foram selecionados >> 32767 Items");
                         l.SELECAO_RELATORIO = QLatin1String(selecao);
                         for (const QStringList& linha : linhasLongas(137, 13, 80, 0)) {
                             QStringList c = linha;
                             c[3] = QStringLiteral("31/12/2026");
                             c[4] = QStringLiteral("23:59:59");
                             for (int k : {9, 10, 11}) c[k] = QStringLiteral("99999-") + longo(60);
                             l.linhas.push_back({c[0], c});
                         }
                         // the first error's text and form longer than their columns
                         l.linhas.front().celulas[2] = cortado("ERRO", 80);
                         l.linhas.front().celulas[7] = cortado("FORMULARIO", 80);
                         desk::RELATORIO_CONSULTA_ERROS(l);
                     },
                     {},
                     {cortado("ERRO", 80), cortado("FORMULARIO", 80)}});
    }
    // the blank failure report sheet: two forms and the cut line on one portrait page
    r.push_back({QStringLiteral("desk"), QStringLiteral("RELATORIO_RCFI_OFF"), [] { desk::RELATORIO_RCFI_OFF(); }});
    return r;
}

// The system's printers of a workstation without one (every document a PDF), keeping each run
// of text as the real device draws it: its page, line, place and measured width.
class SistemaComTrechos : public suporte::SistemaSemImpressoras {
public:
    struct TrechoMedido {
        int documento = 0, pagina = 0;
        Trecho trecho;
        double larguraVisivel = 0;  // the run without its trailing blanks
        double largura = 0;         // the whole run, as the printer moved on after it
        double recuo = 0;           // its leading blanks
        double branco = 0;          // a blank in its font
    };
    std::vector<TrechoMedido> trechos;

    std::unique_ptr<Dispositivo> abrir(const QString& impressora, const Formato& formato) override
    {
        return std::make_unique<Medidor>(SistemaSemImpressoras::abrir(impressora, formato), *this, documentos_++);
    }

private:
    class Medidor : public Dispositivo {
    public:
        Medidor(std::unique_ptr<Dispositivo> d, SistemaComTrechos& s, int documento)
            : d_(std::move(d)), s_(s), documento_(documento)
        {
        }
        void definirFormato(const Formato& f) override { d_->definirFormato(f); }
        double largura() const override { return d_->largura(); }
        double altura() const override { return d_->altura(); }
        double larguraTexto(const Fonte& f, const QString& t) const override { return d_->larguraTexto(f, t); }
        double larguraTrecho(const Fonte& f, const QString& t) override { return d_->larguraTrecho(f, t); }
        double larguraMedia(const Fonte& f) const override { return d_->larguraMedia(f); }
        double alturaLinha(const Fonte& f) const override { return d_->alturaLinha(f); }
        double ascendente(const Fonte& f) const override { return d_->ascendente(f); }
        void escrever(const Trecho& t) override
        {
            QString visivel = t.texto;
            while (!visivel.isEmpty() && visivel.back().isSpace()) visivel.chop(1);
            qsizetype brancos = 0;
            while (brancos < visivel.size() && visivel[brancos].isSpace()) ++brancos;
            s_.trechos.push_back({documento_, pagina_, t, d_->larguraTexto(t.fonte, visivel),
                                  d_->larguraTrecho(t.fonte, t.texto), d_->larguraTexto(t.fonte, visivel.left(brancos)),
                                  d_->larguraTexto(t.fonte, QStringLiteral(" "))});
            d_->escrever(t);
        }
        void novaPagina() override
        {
            ++pagina_;
            d_->novaPagina();
        }
        void continuarEmNovaPagina() override
        {
            ++pagina_;
            d_->continuarEmNovaPagina();
        }
        void encerrar() override { d_->encerrar(); }

    private:
        std::unique_ptr<Dispositivo> d_;
        SistemaComTrechos& s_;
        int documento_;
        int pagina_ = 0;
    };
    int documentos_ = 0;
};

// The values of a layout as printed: a run of text that reaches into the next one of its line
// (two values run together: the first one's end is hidden or reads into the next; a run placed at
// its own column that starts less than half a blank after the one before reads as one word with
// it), and a value the layout's cells hold whole that no run prints whole (its column cut it).
void valoresInteiros(const Impresso& impresso, const std::vector<SistemaComTrechos::TrechoMedido>& trechos,
                     std::vector<layout::Achado>& achados)
{
    static const QRegularExpression REGRA(QStringLiteral("^[-*.=_ ]+$"));
    std::map<std::tuple<int, int, int>, std::vector<const SistemaComTrechos::TrechoMedido*>> linhas;
    for (const auto& t : trechos)
        // (a rule of dashes or stars is a drawing, not a value)
        if (!t.trecho.texto.trimmed().isEmpty() && !REGRA.match(t.trecho.texto).hasMatch())
            linhas[{t.documento, t.pagina, static_cast<int>(std::lround(t.trecho.base))}].push_back(&t);
    for (auto& [chave, runs] : linhas) {
        std::sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->trecho.x < b->trecho.x; });
        for (std::size_t k = 1; k < runs.size(); ++k) {
            const auto& a = *runs[k - 1];
            const auto& b = *runs[k];
            // the visible end of the first run (its trailing blanks draw nothing)
            const double fim = a.trecho.x + a.larguraVisivel;
            // a run printed right after the one before is one value printed in pieces
            const bool emSeguida = std::abs(a.trecho.x + a.largura - b.trecho.x) <= 1;
            const bool juntos = !emSeguida && fim > b.trecho.x + b.recuo - a.branco / 2;
            if (fim > b.trecho.x + 1 || juntos)
                achados.push_back(
                    {layout::VALOR, impresso.nome,
                     QStringLiteral("\"%1\" | \"%2\"")
                         .arg(a.trecho.texto.trimmed().left(24), b.trecho.texto.trimmed().left(24)),
                     QStringLiteral("%1 pt, twips %2..%3 sobre %4")
                         .arg(a.trecho.fonte.tamanho)
                         .arg(a.trecho.x, 0, 'f', 0)
                         .arg(fim, 0, 'f', 0)
                         .arg(b.trecho.x, 0, 'f', 0),
                     QStringLiteral("página %1, linha %2").arg(std::get<1>(chave) + 1).arg(a.trecho.linha + 1)});
        }
    }
    // each document's runs in the order they were drawn: a value printed whole over further lines
    // reads whole there
    std::map<int, QString> corridos;
    for (const auto& t : trechos) corridos[t.documento] += t.trecho.texto;
    for (const QString& v : impresso.inteiros) {
        const bool inteiro =
            std::any_of(trechos.begin(), trechos.end(), [&v](const auto& t) { return t.trecho.texto.contains(v); }) ||
            std::any_of(corridos.begin(), corridos.end(), [&v](const auto& c) { return c.second.contains(v); });
        if (!inteiro)
            achados.push_back({layout::VALOR, impresso.nome, QStringLiteral("\"%1\"").arg(v.left(40)),
                               QStringLiteral("não impresso inteiro"), QString()});
        // a name (a value of 40 characters or more) reads whole wherever its start is printed
        if (v.size() < 40) continue;
        for (const auto& [documento, texto] : corridos)
            for (qsizetype i = texto.indexOf(v.left(20)); i >= 0;) {
                const bool todo = texto.mid(i).startsWith(v);
                if (!todo)
                    achados.push_back({layout::VALOR, impresso.nome, QStringLiteral("\"%1\"").arg(texto.mid(i, 40)),
                                       QStringLiteral("impresso sem o seu fim"), QString()});
                i = texto.indexOf(v.left(20), i + (todo ? v.size() : 1));
            }
    }
    // where a value longer than its column is printed, it is whole or its cut ends in the mark
    int marcadosVistos = 0;
    for (const QString& v : impresso.marcados) {
        const QString inicio = v.section(QLatin1Char('-'), 0, 0) + QLatin1Char('-');
        int impresso_ = 0, marcado = 0;
        for (const auto& [documento, texto] : corridos)
            for (qsizetype i = texto.indexOf(inicio); i >= 0; i = texto.indexOf(inicio, i + 1)) {
                ++impresso_;
                const QString resto = texto.mid(i);
                if (resto.startsWith(v)) continue;
                qsizetype k = 0;
                while (k < resto.size() && k < v.size() && resto[k] == v[k]) ++k;
                if (resto.mid(k).startsWith(services::MARCA_CORTE)) {
                    ++marcado;
                    continue;
                }
                achados.push_back({layout::VALOR, impresso.nome, QStringLiteral("\"%1\"").arg(resto.left(k)),
                                   QStringLiteral("cortado sem a marca do corte"), QString()});
            }
        marcadosVistos += marcado;
        if (impresso.algunsMarcados) continue;
        if (!impresso_)
            achados.push_back({layout::VALOR, impresso.nome, QStringLiteral("\"%1\"").arg(inicio),
                               QStringLiteral("não impresso"), QString()});
        else if (!marcado)
            achados.push_back({layout::VALOR, impresso.nome, QStringLiteral("\"%1\"").arg(inicio),
                               QStringLiteral("mais longo que a coluna e nunca cortado com a marca"), QString()});
    }
    if (impresso.algunsMarcados && !marcadosVistos)
        achados.push_back({layout::VALOR, impresso.nome, QStringLiteral("\"%1\"").arg(impresso.marcados.join(", ")),
                           QStringLiteral("nenhum valor mais longo que a coluna cortado com a marca"), QString()});
}

class Impressos : public suporte::Teste, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        layout::telasDaArea(QStringLiteral("core"));  // every screen registered, the main window among them
        suporte::janelaPrincipal(QStringLiteral("1"));
        definirProvedor(&sistema_);
    }
    void TearDown() override
    {
        definirRelatorForaDaArea(nullptr);
        definirRelatorLinhaEmpurrada(nullptr);
        for (const QString& f : documentosAbertos) QFile::remove(f);
        suporte::Teste::TearDown();
    }
    SistemaComTrechos sistema_;
};

TEST_P(Impressos, EveryPrintedLayoutOfTheAreaStaysOnThePage)
{
    const QString area = QString::fromLatin1(GetParam());
    std::vector<layout::Achado> achados;
    QString atual;
    definirRelatorForaDaArea([&](const TextoForaDaArea& t) {
        const QString inicio = t.texto.trimmed().left(24);
        achados.push_back({layout::IMPRESSO, atual, QStringLiteral("\"%1\"").arg(inicio),
                           QStringLiteral("%1 pt, twips %2..%3 de %4 (altura %5..%6 de %7)")
                               .arg(t.fonte.tamanho)
                               .arg(t.x, 0, 'f', 0)
                               .arg(t.x + t.largura, 0, 'f', 0)
                               .arg(t.larguraArea, 0, 'f', 0)
                               .arg(t.y, 0, 'f', 0)
                               .arg(t.y + t.altura, 0, 'f', 0)
                               .arg(t.alturaArea, 0, 'f', 0),
                           QStringLiteral("página %1, linha %2").arg(t.pagina + 1).arg(t.linha + 1)});
    });
    // a run wider than the room before the next column pushes the rest of its line (a table
    // row's next cells) onto a line of their own, where the layout keeps its rows on one line
    bool linhasInteiras = false;
    definirRelatorLinhaEmpurrada([&](const LinhaEmpurrada& l) {
        if (!linhasInteiras) return;
        achados.push_back({layout::VALOR, atual, QStringLiteral("\"%1\"").arg(l.texto.trimmed().left(24)),
                           QStringLiteral("%1 pt, twips ..%2 passa a coluna %3 (%4): o resto da linha vai à seguinte")
                               .arg(l.fonte.tamanho)
                               .arg(l.fim, 0, 'f', 0)
                               .arg(l.coluna)
                               .arg(l.alvo, 0, 'f', 0),
                           QStringLiteral("página %1, linha %2").arg(l.pagina + 1).arg(l.linha + 1)});
    });
    int n = 0;
    for (const Impresso& i : impressos()) {
        if (i.area != area) continue;
        ++n;
        atual = i.nome;
        linhasInteiras = i.linhasInteiras;
        SCOPED_TRACE(i.nome.toStdString());
        Printer().reiniciar();
        sistema_.trechos.clear();
        i.imprimir();
        valoresInteiros(i, sistema_.trechos, achados);
        // TALVEXO_LAYOUT_PDF=<folder> keeps each layout's PDF there, to be looked at
        const QString pasta = qEnvironmentVariable("TALVEXO_LAYOUT_PDF");
        int k = 0;
        for (const QString& f : documentosAbertos) {
            if (!pasta.isEmpty())
                QFile::copy(f, QStringLiteral("%1/%2-%3%4.pdf")
                                   .arg(pasta, area, i.nome)
                                   .arg(k++ ? QString::number(k) : QString()));
            QFile::remove(f);
        }
        documentosAbertos.clear();
    }
    ASSERT_GT(n, 0);
    const auto novos = layout::relatar(QStringLiteral("impressos"), area, achados);
    EXPECT_TRUE(novos.empty()) << layout::mensagemFalha(QStringLiteral("impressos"), area, novos);
}

const char* const AREAS_IMPRESSOS[] = {"services",      "receiving", "registers", "service",   "external_repair",
                                       "fiscal_detail", "desk",      "reports",   "billing",   "purchasing"};

INSTANTIATE_TEST_SUITE_P(Areas, Impressos, ::testing::ValuesIn(AREAS_IMPRESSOS),
                         [](const auto& info) { return std::string(info.param); });

// A call site as "area/file.cpp:line", from the sources' folder down.
QString lugar(const QString& arquivo, int linha)
{
    QString r = QDir::cleanPath(QDir::fromNativeSeparators(arquivo));
    const qsizetype raiz = r.lastIndexOf(QLatin1String("src/"));
    if (raiz >= 0 && (raiz == 0 || r[raiz - 1] == QLatin1Char('/'))) r = r.mid(raiz + 4);
    return r + QLatin1Char(':') + QString::number(linha);
}

// Every place in the program's sources that ends a printed document (outside the printer layer).
std::set<QString> finsDeDocumento()
{
    std::set<QString> r;
    const QString raiz = QStringLiteral(TALVEXO_LAYOUT_FONTES);
    const QRegularExpression chamada(QStringLiteral("\\bEndDoc\\s*\\(\\s*\\)"));
    QDirIterator it(raiz, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString relativo = QDir(raiz).relativeFilePath(caminho);
        if (relativo.startsWith(QLatin1String("platform/"))) continue;
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) continue;
        QTextStream in(&f);
        for (int n = 1; !in.atEnd(); ++n) {
            QString linha = in.readLine();
            if (const qsizetype comentario = linha.indexOf(QLatin1String("//")); comentario >= 0)
                linha.truncate(comentario);
            if (chamada.match(linha).hasMatch()) r.insert(relativo + QLatin1Char(':') + QString::number(n));
        }
    }
    return r;
}

class CoberturaImpressos : public suporte::Teste {};

TEST_F(CoberturaImpressos, EveryPlaceThatEndsADocumentIsReachedByALayoutCase)
{
    // A printed layout the cases above never print is never measured: every call that ends a
    // document in the program's sources must be reached by one of them (a new printout gets its
    // case in impressos(), with an area the check runs).
    layout::telasDaArea(QStringLiteral("core"));
    suporte::janelaPrincipal(QStringLiteral("1"));
    std::set<QString> alcancados;
    definirRelatorFimDocumento([&](const std::source_location& l) {
        alcancados.insert(lugar(QString::fromUtf8(l.file_name()), int(l.line())));
    });
    QStringList areas;
    for (const char* a : AREAS_IMPRESSOS) areas << QString::fromLatin1(a);
    for (const Impresso& i : impressos()) {
        SCOPED_TRACE(i.nome.toStdString());
        EXPECT_TRUE(areas.contains(i.area)) << "the case's area " << i.area.toStdString() << " is not run by the check";
        Printer().reiniciar();
        i.imprimir();
    }
    definirRelatorFimDocumento(nullptr);
    const std::set<QString> todos = finsDeDocumento();
    ASSERT_FALSE(todos.empty()) << TALVEXO_LAYOUT_FONTES;
    QStringList faltam;
    for (const QString& f : todos)
        if (!alcancados.count(f)) faltam << f;
    EXPECT_TRUE(faltam.isEmpty()) << "ends of documents no layout case prints: "
                                  << faltam.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
