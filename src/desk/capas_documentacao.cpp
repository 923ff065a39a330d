/*
 * Prints the documentation's cover sheets and catalogues on the shared Printer. The list sheets
 * follow one path: ler fetches the rows, a print job is opened, abrir lays out the title and the
 * blocks of the chosen branch, the rows follow, and EndDoc closes the document. A Folha lives as
 * long as one sheet run and tracks the open rule, so printing must go through it for that tracking
 * to hold. Font size is printer state that carries over from one line to the next, which makes the
 * order of the size changes matter.
 */
#include "capas_documentacao.h"
#include "folhas.h"
#include "banco.h"

#include "services/relatorio.h"

#include "core/conexao.h"

#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/regras.h"

namespace desk {

namespace {

const QString TRACO = QStringLiteral("-");

// The sheet being printed: it knows whether the line in hand holds only an open rule, so that a
// rule asked for there again is that same rule.
class Folha {
public:
    void regra()
    {
        // Blocks close with a rule and open with one; when no blank line stands between them, the
        // two calls draw a single rule.
        if (regraAberta_) return;
        services::IMPRIMIR_LINHA_SEPARADORA(TRACO);
        regraAberta_ = true;
    }
    void vazias(int n)
    {
        // An empty print also ends the open rule, so a rule after blank lines is drawn anew; with
        // n at 0 the rule stays open.
        for (int i = 0; i < n; ++i) imprimir({});
    }
    void imprimir(std::initializer_list<plataforma::impressao::Item> itens, Fim fim = Fim::Linha)
    {
        Printer().Print(itens, fim);
        regraAberta_ = false;
    }
    // A name at its column that ends its line, smaller when the sheet cannot hold it.
    void nome(const QString& texto, int coluna = 0)
    {
        services::IMPRIMIR_LINHA_NA_PAGINA(coluna, texto);
        regraAberta_ = false;
    }
    // A list's next `linhas` lines go on a new sheet when this one cannot hold them below the
    // line in hand (the sheets have no heading of their own to repeat). A row counts its code's
    // line and its name's: a code wider than the name's column puts the name on a line below.
    void cabe(int linhas)
    {
        auto& p = Printer();
        // The extra line is the one in hand, and heights are taken at the font size in force. With
        // a line height of 20 and 2 lines asked for, 60 must remain: at 690 on a sheet of 750 the
        // row just fits, at 700 it moves on.
        if (p.CurrentY() + (linhas + 1) * p.TextHeight() <= p.ScaleHeight()) return;
        p.NewPage();
        // A rule left on the previous sheet does not count on the new one.
        regraAberta_ = false;
    }
    void tamanho(double pontos) { Printer().setFontSize(pontos); }

private:
    bool regraAberta_ = false;
};

void abrir(Folha& f, const QString& titulo, const std::vector<BlocoCapa>& blocos, int impressoesTitulo)
{
    auto& p = Printer();
    p.setPaperSize(plataforma::impressao::PAPEL_A4);
    p.setOrientation(plataforma::impressao::RETRATO);
    p.setFontName(QStringLiteral("Arial"));
    f.tamanho(10);
    f.vazias(1);
    f.tamanho(26);
    // Nothing in the cover or list code switches bold off again, so it stays in force after the
    // title as well.
    p.setFontBold(true);
    f.imprimir({Tab(15), QStringLiteral("MERIDANO 18")});
    f.tamanho(10);
    f.vazias(1);
    f.tamanho(14);
    f.regra();
    f.imprimir({Tab(25), titulo});
    f.regra();
    f.vazias(impressoesTitulo);
    for (const BlocoCapa& b : blocos) {
        f.tamanho(b.pontos);
        f.regra();
        f.imprimir({Tab(0), b.palavra, Tab(6), b.codigo});
        // Zero means the name keeps the block's own size. A smaller size covers the name alone:
        // the block's size returns before the rule and the blank lines, whose height depends on
        // it.
        if (b.pontosNome > 0) f.tamanho(b.pontosNome);
        f.nome(b.nome);
        f.tamanho(b.pontos);
        f.regra();
        f.vazias(b.impressoesVazias);
    }
}

BlocoCapa assunto(const EscolhaArvore& e, int vazias)
{
    return {QStringLiteral("AST"), e.AST, e.ASSUNTO, 18, vazias};
}
BlocoCapa topico(const EscolhaArvore& e, int vazias)
{
    return {QStringLiteral("TOP"), e.TOP, e.TOPICO, 16, vazias};
}
BlocoCapa procedimento(const EscolhaArvore& e, int vazias, double pontosNome = 0)
{
    return {QStringLiteral("PRC"), e.PRC, e.PROCEDIMENTO, 16, vazias, pontosNome};
}
BlocoCapa processo(const EscolhaArvore& e, int vazias)
{
    return {QStringLiteral("PSE"), e.PSE, e.PROCESSO, 16, vazias};
}

// The rows of a list's statement, read before the list prints.
Recordset ler(const QString& sql, const QString& codigo)
{
    // The connection object lasts only until this function returns, after the query has run, while
    // the caller goes on walking the rows. The statement must hold exactly one placeholder, for
    // the code.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL = sql;
    return G_CONEXAO.consultar(G_SQL, {plataforma::regras::chaveDeBusca(codigo)});
}

// A caption's size in the procedure sheet and the report catalogue.
double tamanhoDoTexto(const QString& texto)
{
    // A text of 50 characters still prints at 16 points; one of 51 prints at 14.
    return texto.size() > 50 ? 14 : 16;
}

}  // namespace

// Lays out the top of a sheet and leaves it open: the print job and EndDoc are the caller's. The
// open-rule state ends with the local Folha, so a rule the caller draws next is not merged with
// the last one here.
void ABRIR_CAPA(const QString& TITULO, const std::vector<BlocoCapa>& BLOCOS, int impressoesTitulo)
{
    Folha f;
    abrir(f, TITULO, BLOCOS, impressoesTitulo);
}

void IMPRIMIR_CAPA_ASSUNTO(const EscolhaArvore& e)
{
    // The rows are fetched before the print job exists, so a query that throws leaves no job
    // begun.
    Recordset rs = ler(QStringLiteral("SELECT AST, TOP, NOME_TOPICO FROM meridano_doc_ast_topico WHERE AST = ? "
                                      "AND SIT_REG = 'E' ORDER BY TOP"),
                       e.AST);
    plataforma::impressao::TrabalhoImpressao trabalho;
    Folha f;
    abrir(f, QStringLiteral(" AST-ASSUNTOS DO SISTEMA MERIDANO"), {assunto(e, 2)}, 2);
    f.regra();
    f.tamanho(14);
    f.imprimir({Tab(0), QStringLiteral("TOPICOS")}, Fim::Aberta);
    for (; !rs.eof(); rs.moveNext()) {
        // Three lines, because each row here is followed by its own rule; the other lists have
        // none between rows and ask for two.
        f.cabe(3);
        if (!rs["TOP"].ehNulo()) f.imprimir({Tab(0), rs["TOP"].texto()}, Fim::Aberta);
        if (!rs["NOME_TOPICO"].ehNulo()) f.nome(rs["NOME_TOPICO"].texto(), 6);
        f.regra();
    }
    // After at least one row the rule is already open and this call draws nothing; it closes the
    // sheet only when the list is empty.
    f.regra();
    Printer().EndDoc();
}

void IMPRIMIR_CAPA_TOPICO(const EscolhaArvore& e)
{
    Recordset rs = ler(QStringLiteral("SELECT NOME_PROCEDIMENTO, PRC FROM meridano_doc_ast_procedimento WHERE TOP = ? "
                                      "AND SIT_REG = 'E' ORDER BY PRC"),
                       e.TOP);
    plataforma::impressao::TrabalhoImpressao trabalho;
    Folha f;
    abrir(f, QStringLiteral(" DTO-TOPICOS DO SISTEMA MERIDANO"), {assunto(e, 3), topico(e, 5)}, 2);
    f.regra();
    for (; !rs.eof(); rs.moveNext()) {
        f.cabe(2);
        if (!rs["PRC"].ehNulo()) f.imprimir({Tab(0), rs["PRC"].texto()}, Fim::Aberta);
        if (!rs["NOME_PROCEDIMENTO"].ehNulo()) f.nome(rs["NOME_PROCEDIMENTO"].texto(), 8);
    }
    // The closing rule may need a new sheet of its own. With an empty list the rule drawn before
    // the loop is still open, so a single rule results if the sheet has room.
    f.cabe(1);
    f.regra();
    Printer().EndDoc();
}

void IMPRIMIR_CAPA_PROCEDIMENTO(const EscolhaArvore& e)
{
    Recordset rs = ler(QStringLiteral("SELECT SEL, PSE FROM meridano_doc_pse_processo WHERE PRC = ? AND SIT_REG = 'E' "
                                      "ORDER BY PSE"),
                       e.PRC);
    plataforma::impressao::TrabalhoImpressao trabalho;
    Folha f;
    abrir(f, QStringLiteral(" DPRC-PROCEDIMENTOS DO SISTEMA MERIDANO"),
          {assunto(e, 2), topico(e, 2), procedimento(e, 1, e.PROCEDIMENTO.size() > 50 ? 14 : 0)}, 2);
    f.regra();
    f.tamanho(16);
    for (; !rs.eof(); rs.moveNext()) {
        // A process without a caption is left out together with its code, and before cabe, so that
        // it cannot start a sheet for nothing.
        if (rs["SEL"].ehNulo()) continue;
        f.cabe(2);
        // the code prints at the size in force: the one the previous caption left
        if (!rs["PSE"].ehNulo()) f.imprimir({Tab(0), rs["PSE"].texto()}, Fim::Aberta);
        const QString sel = rs["SEL"].texto();
        f.tamanho(tamanhoDoTexto(sel));
        f.nome(sel, 8);
    }
    f.cabe(1);
    f.regra();
    Printer().EndDoc();
}

// Needs no query: the four blocks are the whole sheet, spaced widely because no list has to fit
// below them.
void IMPRIMIR_CAPA_PROCESSO(const EscolhaArvore& e)
{
    plataforma::impressao::TrabalhoImpressao trabalho;
    Folha f;
    abrir(f, QStringLiteral(" DPSE-PROCESSOS DO SISTEMA MERIDANO"),
          {assunto(e, 5), topico(e, 5), procedimento(e, 6), processo(e, 0)}, 2);
    Printer().EndDoc();
}

void IMPRIMIR_CATALOGO_RELATORIOS(const EscolhaArvore& e)
{
    // The LEFT JOIN keeps a report linked to the process even when the catalogue has no row for
    // it; its code still prints, without a name.
    Recordset rs = ler(QStringLiteral("SELECT A.PSE, A.cREL, B.RELATORIO FROM meridano_doc_relatorio_pse AS A "
                                      "LEFT JOIN meridano_doc_relatorio AS B ON B.cREL = A.cREL "
                                      "WHERE A.SIT_REG = 'E' AND A.PSE = ? ORDER BY A.cREL"),
                       e.PSE);
    plataforma::impressao::TrabalhoImpressao trabalho;
    Folha f;
    abrir(f, QStringLiteral(" RELATORIOS MERIDANO"), {assunto(e, 2), topico(e, 2), procedimento(e, 2), processo(e, 1)},
          2);
    f.regra();
    f.tamanho(16);
    for (; !rs.eof(); rs.moveNext()) {
        if (rs["cREL"].ehNulo()) continue;
        f.cabe(2);
        f.imprimir({Tab(0), rs["cREL"].texto()}, Fim::Aberta);
        const QString nome = rs["RELATORIO"].texto();
        f.tamanho(tamanhoDoTexto(nome));
        f.nome(nome, 8);
    }
    f.cabe(1);
    f.regra();
    Printer().EndDoc();
}

void IMPRIMIR_CATALOGO_ESPECIFICACOES(const EscolhaArvore& e, const QString& cREL, const QString& RELATORIO)
{
    // The rows depend on the report's code alone; the chosen branch in e only fills the blocks
    // above them.
    Recordset rs = ler(QStringLiteral("SELECT * FROM meridano_doc_relatorio_rps WHERE cREL = ? AND SIT_REG = 'E' "
                                      "ORDER BY dRS"),
                       cREL);
    plataforma::impressao::TrabalhoImpressao trabalho;
    Folha f;
    abrir(f, QStringLiteral(" RPS-RELATORIOS MERIDANO"),
          {assunto(e, 1), topico(e, 1), procedimento(e, 1), processo(e, 1)}, 1);
    // The report's heading stands between the blocks and the list, and the printed line makes the
    // next rule a new one.
    f.nome(QStringLiteral("RELATORIO - ") + cREL + QStringLiteral(" - ") + RELATORIO);
    f.regra();
    f.tamanho(10);
    for (; !rs.eof(); rs.moveNext()) {
        f.cabe(2);
        if (!rs["dRS"].ehNulo()) f.imprimir({Tab(0), rs["dRS"].texto()}, Fim::Aberta);
        // The parts join into one text: PRINT "1", NOME_REL "LISTA" and AGRUPADA_POR "CLIENTE"
        // give "1-  LISTA-  CLIENTE", and a Null grouping stops at "1-  LISTA".
        QString linha = rs["PRINT"].texto() + QStringLiteral("-  ") + rs["NOME_REL"].texto();
        if (!rs["AGRUPADA_POR"].ehNulo()) linha += QStringLiteral("-  ") + rs["AGRUPADA_POR"].texto();
        f.nome(linha, 8);
    }
    f.cabe(1);
    f.regra();
    Printer().EndDoc();
}

}  // namespace desk
