#include "relatorio.h"

#include "services/meridano.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/nova_linha.h"
#include "platform/sistema.h"

#include <algorithm>
#include <cmath>

namespace services {

using plataforma::impressao::Fim;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;

namespace {

const QString INDISPONIVEL = QStringLiteral("INDISPONIVEL");

QString semBrancosNoFim(QString t)
{
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    return t;
}

void cabecalho(const QString& titulo, int colunaPrograma, int colunaData)
{
    auto& p = Printer();
    const QDateTime agora = plataforma::sistema::agora();
    p.setCurrentY(0);
    p.Print({Tab(0), titulo}, Fim::Aberta);
    p.Print({Tab(colunaPrograma), "MERIDANO18"}, Fim::Aberta);
    // In a font whose capitals are wide the program name reaches nearly to the date's column:
    // the date then starts a blank after the name, so that the two never read as one word.
    const double fimPrograma = p.CurrentX();
    p.Print({Tab(colunaData)}, Fim::Aberta);
    const double separado = fimPrograma + p.TextWidth(QStringLiteral(" "));
    if (p.CurrentX() < separado) p.setCurrentX(separado);
    p.Print({agora.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ") +
             agora.toString(QStringLiteral("HH:mm:ss"))},
            Fim::Aberta);
}

void rodape(const QString& texto, const QString& versao, bool reimpressao, int colunaPagina, long long pagina, Fim fim)
{
    auto& p = Printer();
    IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    p.Print();
    p.Print();
    p.Print({Tab(0), texto}, Fim::Aberta);
    p.Print({Tab(30), QStringLiteral("Versão.:") + versao}, Fim::Aberta);
    if (reimpressao) p.Print({Tab(65), QStringLiteral("REIMPRESSÃO")}, Fim::Aberta);
    p.Print({Tab(colunaPagina), QStringLiteral("Pág .:"), pagina}, fim);
}

}  // namespace

void IMPRIMIR_CABECALHO_DATA(const QString& TITULO)
{
    cabecalho(TITULO, 135, 150);
}

void IMPRIMIR_CABECALHO_DATA_ESTREITO(const QString& TITULO)
{
    cabecalho(TITULO, 80, 98);
}

void IMPRIMIR_LINHA_SEPARADORA(const QString& TEXTO)
{
    auto& p = Printer();
    p.setCurrentX(0);
    if (TEXTO.isEmpty()) return;  // an empty text would never fill the line
    const double largura = p.TextWidth(TEXTO);
    const double pagina = p.ScaleWidth();
    while (p.CurrentX() + largura <= pagina) p.Print({TEXTO}, Fim::Aberta);
}

QString REGUA_NA_PAGINA(QChar CARACTERE, int N)
{
    auto& p = Printer();
    const double largura = p.TextWidth(QString(CARACTERE));
    if (largura <= 0) return QString(N, CARACTERE);
    const int cabem = static_cast<int>(p.ScaleWidth() / largura);
    return QString(std::clamp(cabem, 0, N), CARACTERE);
}

QString ESTRELAS_NA_PAGINA()
{
    return REGUA_NA_PAGINA(QLatin1Char('*'), 129);
}

QString CORTAR_NA_LARGURA(const QString& TEXTO, double LARGURA)
{
    auto& p = Printer();
    QString t = TEXTO;
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    if (p.TextoCabe(t, LARGURA)) return TEXTO;
    // the longest start that fits, found by halving
    int cabe = 0, naoCabe = static_cast<int>(t.size());
    while (naoCabe - cabe > 1) {
        const int meio = (cabe + naoCabe) / 2;
        if (p.TextoCabe(t.left(meio), LARGURA)) cabe = meio;
        else naoCabe = meio;
    }
    return t.left(cabe);
}

QString CORTAR_NA_LARGURA_COM_MARCA(const QString& TEXTO, double LARGURA)
{
    auto& p = Printer();
    return plataforma::texto::cortarComMarca(TEXTO, [&](const QString& t) { return p.TextoCabe(t, LARGURA); });
}

QString CORTAR_COM_MARCA(const QString& TEXTO, int CARACTERES)
{
    if (TEXTO.size() <= CARACTERES) return TEXTO;
    const QString inicio = TEXTO.left(std::max(0, CARACTERES));
    if (semBrancosNoFim(TEXTO).size() <= inicio.size()) return inicio;
    return semBrancosNoFim(inicio) + MARCA_CORTE;
}

std::vector<plataforma::impressao::Item> CELULAS_NA_PAGINA(std::vector<plataforma::impressao::Item> ITENS)
{
    using plataforma::impressao::Item;
    using T = Item::Tipo;
    auto& p = Printer();
    const double branco = p.TextWidth(QStringLiteral(" "));
    const double zona = plataforma::impressao::COLUNAS_POR_ZONA * (p.PosicaoColuna(2) - p.PosicaoColuna(1));
    std::vector<Item> r;
    double x = p.CurrentX();
    std::size_t i = 0;
    while (i < ITENS.size()) {
        const Item& item = ITENS[i];
        if (item.tipo() == T::Tab || item.tipo() == T::Zona) {
            x = item.tipo() == T::Tab ? p.PosicaoColuna(item.coluna()) : (std::floor(x / zona) + 1) * zona;
            r.push_back(item);
            ++i;
            continue;
        }
        // the cell's texts up to the next move, and where the next cell starts: its column, or
        // with a zone move between, the last zone start before that column
        std::size_t fim = i;
        while (fim < ITENS.size() && ITENS[fim].tipo() != T::Tab && ITENS[fim].tipo() != T::Zona) ++fim;
        std::size_t seguinte = fim;
        while (seguinte < ITENS.size() && ITENS[seguinte].tipo() == T::Zona) ++seguinte;
        // (the position after the whole cell, blanks too, must not pass the next column, or the
        // row goes on on a new line)
        double proxima = -1;
        if (seguinte < ITENS.size() && ITENS[seguinte].tipo() == T::Tab) {
            proxima = p.PosicaoColuna(ITENS[seguinte].coluna());
            if (seguinte > fim && zona > 0 && std::floor(proxima / zona) * zona > x)
                proxima = std::floor(proxima / zona) * zona;
            if (proxima <= x) proxima = -1;
        }
        QString celula;
        for (std::size_t k = i; k < fim; ++k) celula += ITENS[k].texto();
        // what shows of it ends half a blank before the next cell at least, or the two read as one
        QString visivel = celula;
        while (!visivel.isEmpty() && visivel.back().isSpace()) visivel.chop(1);
        if (proxima < 0 || (p.TextoCabe(celula, proxima - x) && p.TextoCabe(visivel, proxima - x - branco / 2))) {
            r.insert(r.end(), ITENS.begin() + static_cast<std::ptrdiff_t>(i),
                     ITENS.begin() + static_cast<std::ptrdiff_t>(fim));
        } else {
            celula = CORTAR_NA_LARGURA_COM_MARCA(celula, std::max(0.0, proxima - x - branco));
            r.emplace_back(celula);
        }
        // where the cell ends matters only to a zone move right after it (a column sets the
        // position anew)
        if (fim < ITENS.size() && ITENS[fim].tipo() == T::Zona) x += p.TextWidth(celula);
        i = fim;
    }
    return r;
}

namespace {

// The font size set to the largest, from the current one down to 6 points in half points, at
// which `TEXTO` (blanks at its end left out) fits from print column `COLUNA` to the page's right
// edge, 6 points when none does; answers whether it fits there.
bool reduzirAteCaber(int COLUNA, const QString& TEXTO)
{
    constexpr double MENOR = 6;
    auto& p = Printer();
    const QString visivel = semBrancosNoFim(TEXTO);
    double t = p.FontSize();
    while (t > MENOR && p.PosicaoColuna(COLUNA) + p.TextWidth(visivel) > p.ScaleWidth()) {
        t = std::max(MENOR, t - 0.5);
        p.setFontSize(t);
    }
    return p.TextWidth(visivel) <= p.ScaleWidth() - p.PosicaoColuna(COLUNA);
}

}  // namespace

void IMPRIMIR_LINHA_NA_PAGINA(int COLUNA, const QString& TEXTO, Fim FIM)
{
    auto& p = Printer();
    const double tamanho = p.FontSize();
    const QString texto =
        reduzirAteCaber(COLUNA, TEXTO) ? TEXTO
                                       : CORTAR_NA_LARGURA_COM_MARCA(TEXTO, p.ScaleWidth() - p.PosicaoColuna(COLUNA));
    p.Print({Tab(COLUNA), texto}, FIM);
    p.setFontSize(tamanho);
}

void IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(int COLUNA, const QString& TEXTO)
{
    auto& p = Printer();
    const double tamanho = p.FontSize();
    if (reduzirAteCaber(COLUNA, TEXTO)) p.Print({Tab(COLUNA), TEXTO});
    else IMPRIMIR_QUEBRANDO_LINHAS(COLUNA, TEXTO);
    p.setFontSize(tamanho);
}

QStringList LINHAS_QUEBRADAS(int COLUNA, const QString& TEXTO)
{
    auto& p = Printer();
    const double sala = p.ScaleWidth() - p.PosicaoColuna(COLUNA);
    QStringList linhas;
    QString resto = TEXTO;
    do {
        QString linha = CORTAR_NA_LARGURA(resto, sala);
        if (linha.size() < resto.size()) {
            // break after the last blank of the piece that fits, when there is one
            const qsizetype branco = linha.lastIndexOf(QLatin1Char(' '));
            if (branco > 0) linha = linha.left(branco + 1);
            if (linha.isEmpty()) linha = resto.left(1);
        }
        linhas << linha;
        resto = resto.mid(linha.size());
    } while (!resto.trimmed().isEmpty());
    return linhas;
}

void IMPRIMIR_QUEBRANDO_LINHAS(int COLUNA, const QString& TEXTO)
{
    auto& p = Printer();
    for (const QString& linha : LINHAS_QUEBRADAS(COLUNA, TEXTO)) p.Print({Tab(COLUNA), linha});
}

bool PAGINA_CHEIA(int LINHAS)
{
    return PAGINA_CHEIA_PARA(LINHAS * Printer().TextHeight());
}

bool PAGINA_CHEIA_PARA(double ALTURA)
{
    // the footer: the line in hand ended, its rule, an empty line and its text
    constexpr int RODAPE = 4;
    auto& p = Printer();
    return p.CurrentY() + ALTURA + RODAPE * p.TextHeight() > p.ScaleHeight();
}

double ALTURA_LINHAS(double PONTOS, int LINHAS)
{
    auto& p = Printer();
    const double tamanho = p.FontSize();
    p.setFontSize(PONTOS);
    const double altura = LINHAS * p.TextHeight();
    p.setFontSize(tamanho);
    return altura;
}

int IMPRIMIR_RODAPE(const QString& TEXTO, const QString& VERSAO, const QString& MODO, long long PAGINA)
{
    rodape(TEXTO, VERSAO, MODO == QLatin1String("REIMPRIMIR"), 195, PAGINA, Fim::Linha);
    return 0;
}

int IMPRIMIR_RODAPE_REIMPRESSAO(const QString& TEXTO, const QString& VERSAO, const QString& MODO, long long PAGINA)
{
    const bool reimpressao = MODO == QLatin1String("REIMPRESSAO") || MODO == QLatin1String("REIMPRIMIR");
    rodape(TEXTO, VERSAO, reimpressao, 130, PAGINA, Fim::Aberta);
    return 0;
}

QString BUSCAR_IMPRESSORA_COMPUTADOR(const QString& TIPO, long long cCUMRD)
{
    static const char* const COLUNAS[][2] = {{"ETIQUETA", "DEVICE_ETIQUETA"},
                                             {"RELATORIO", "DEVICE_RELATORIO"},
                                             {"CUPOM", "DEVICE_CUPOM"},
                                             {"DANFE", "DEVICE_DANFE"}};
    const plataforma::db::Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT DEVICE_ETIQUETA, DEVICE_RELATORIO, DEVICE_CUPOM, DEVICE_DANFE FROM meridano_computador_printer "
            "WHERE SIT_REG = 'E' AND cCUMRD = ?"),
        {cCUMRD});
    if (rs.eof()) return INDISPONIVEL;
    for (const auto& [papel, coluna] : COLUNAS) {
        if (TIPO != QLatin1String(papel)) continue;
        const plataforma::Valor& v = rs.campo(QLatin1String(coluna));
        return v.ehNulo() ? INDISPONIVEL : v.texto();
    }
    return INDISPONIVEL;
}

void SELECIONAR_IMPRESSORA(QString NOME_IMPRESSORA)
{
    NOME_IMPRESSORA = NOME_IMPRESSORA.toUpper();
    for (const QString& instalada : plataforma::impressao::impressorasInstaladas()) {
        if (instalada.toUpper() == NOME_IMPRESSORA) {
            plataforma::impressao::definirImpressoraAtual(instalada);
            return;
        }
    }
}

void CARREGAR_DADOS_EMPRESA(plataforma::db::NovaLinha& LINHA)
{
    LINHA[QStringLiteral("NOME_EMPRESA")] = G_EMPRESA;
}

}  // namespace services
