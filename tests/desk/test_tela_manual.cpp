// The process manual as a user goes through it from the help dialog: its start with the workflow
// grid's headings, the documentation tree as one table of choices and what each shows, the cover
// sheets, lists and catalogues on the report printer, the forms' update level, the labels on the
// label printer, and a failure reported under the manual's own identity.

#include "manual_teste.h"

#include "desk/SIS_FRMAJUDA.h"
#include "desk/SIS_FRMAJUDA_MANUAL_PROCESSO.h"
#include "desk/telas.h"

#include "core/relatorio_erro.h"
#include "core/telas.h"

#include "platform/controle_grade.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMAJUDA_MANUAL_PROCESSO;

namespace {

const QString NADA_LOCALIZADO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

class TelaManual : public manual_teste::Manual {
protected:
    void SetUp() override
    {
        manual_teste::Manual::SetUp();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
    }

    // The manual as the help dialog's "Manual Operaçâo" shows it.
    SIS_FRMAJUDA_MANUAL_PROCESSO& peloAjuda()
    {
        clicar(Registro::tela<desk::SIS_FRMAJUDA>(), "BTMANUALOPERACAO");
        return static_cast<SIS_FRMAJUDA_MANUAL_PROCESSO&>(*Registro::porNome("SIS_FRMAJUDA_MANUAL_PROCESSO"));
    }
    SIS_FRMAJUDA_MANUAL_PROCESSO& arvore()
    {
        SIS_FRMAJUDA_MANUAL_PROCESSO& t = peloAjuda();
        escolherTexto(t, "CMBSEL", QStringLiteral("DOCUMENTAÇÃO DOS PROCESSOS"));
        return t;
    }

    static QStringList visiveis(const Form& t, const QStringList& nomes)
    {
        QStringList r;
        for (const QString& n : nomes)
            if (t.controle(n)->isVisibleTo(&t)) r << n;
        return r;
    }
};

TEST_F(TelaManual, ManualOperacaoOpensTheManualAtItsStartWithTheWorkflowGridsHeadings)
{
    G_OCIOSO = QStringLiteral("SIM");
    G_CONTEXTO_RECEBIDO = QStringLiteral("DEREC");
    SIS_FRMAJUDA_MANUAL_PROCESSO& t = peloAjuda();
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA_MANUAL_PROCESSO");
    EXPECT_TRUE(telas.aberturas().back().modal);
    EXPECT_EQ(t.windowTitle(), QStringLiteral("MANUAL DO USUARIO DO SISTEMA MERIDANO VERSÃO 18.0"));
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    EXPECT_EQ(t.size(), QSize(px(12000), px(9000)));
    EXPECT_EQ(G_FORM_ATUAL, "AJUDA M.PROCESSO");
    EXPECT_EQ(G_OCIOSO, "NAO");
    EXPECT_EQ(G_CONTEXTO, "DEREC");
    EXPECT_EQ(t.LBLCFS->text(), "145");
    EXPECT_EQ(t.LBLSELECAO->text(), "MANUAL DE PROCESSOS");
    EXPECT_EQ(t.LBLPRC->text(), "98145");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({QStringLiteral("ATUALIZAÇÃO DOS FORMULARIOS"),
                                                    QStringLiteral("DOCUMENTAÇÃO DOS PROCESSOS"), "ETIQUETAS"}));
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
    EXPECT_TRUE(t.GRIDDADOS->isVisibleTo(&t));
    EXPECT_FALSE(t.TABGERAL->isVisibleTo(&t));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    QStringList titulos;
    for (int c = 0; c < t.GRIDDADOS->Cols(); ++c) titulos << t.GRIDDADOS->TextMatrix(0, c);
    EXPECT_EQ(titulos, QStringList({"NR OS", "PN CLIENTE", "PRODUTO", "CTRLI", "SERIE/MATRICULA", "TECNICO",
                                    "COMENTARIO", "RAZAO SOCIAL", "NOTA ENTRADA", "STATUS DO PROCESSO MERIDANO"}));
    EXPECT_EQ(visiveis(t, {"BTCANCELAR", "BTSAIR"}), QStringList({"BTCANCELAR", "BTSAIR"}));
    clicar(t, "BTSAIR");
    EXPECT_FALSE(Registro::porNome("SIS_FRMAJUDA_MANUAL_PROCESSO"));
    EXPECT_TRUE(Registro::porNome("SIS_FRMAJUDA"));

    // without a procedure for form 145: the not-found text and an empty option list
    executar("DELETE FROM meridano_doc_ast_procedimento WHERE CFS = 145");
    mensagens.esperar(NADA_LOCALIZADO);
    SIS_FRMAJUDA_MANUAL_PROCESSO& sem = peloAjuda();
    EXPECT_EQ(sem.LBLSELECAO->text(), QStringLiteral("NÃO OBTIDO-STR"));
    EXPECT_TRUE(itensCombo(sem, "CMBSEL").isEmpty());
}

TEST_F(TelaManual, TheTreeOpensLevelByLevelOnTheRowsChosen)
{
    SIS_FRMAJUDA_MANUAL_PROCESSO& t = arvore();
    EXPECT_EQ(t.LBLPROCESSO->text(), "IDENTIFICAR");
    EXPECT_EQ(t.LBLPSE->text(), "9991");
    EXPECT_EQ(itensCombo(t, "CMBDOC_AST"), QStringList({QStringLiteral("SERVIÇO"), "SISTEMA"}));
    const QStringList niveis{"FRATOPICO", "FRAPROCEDIMENTO", "FRAPROCESSOS", "FRARELATORIO", "CMBRPS", "BTRPS"};
    const QStringList impressao{"BTimprAST", "BTimprTABAST", "BTAFSD",    "BTimprTOP",   "BTimprTABTOP",
                                "BTimprPRC", "BTimprTABPRC", "BTimprPSE", "BTimprTABPSE"};
    // the table buttons of the topics, procedures and processes print nothing: never offered
    const QStringList oferecidos{"BTimprAST", "BTimprTABAST", "BTAFSD", "BTimprTOP", "BTimprPRC", "BTimprPSE"};
    struct Passo {
        const char* combo;
        const char* escolha;
        QStringList lista;    // the next level's entries
        QStringList abertos;  // of `niveis`, what is open after the choice
        QStringList botoes;   // of `impressao`, what is visible
        QStringList codigos;  // LBLLAST, LBLTOP, LBLPRC, LBLPSE
    };
    const Passo passos[] = {
        {"CMBDOC_AST",
         "SERVIÇO",
         {"BANCADA", "CONSULTAS", "GERAL"},
         {"FRATOPICO"},
         {"BTimprAST", "BTimprTABAST", "BTAFSD"},
         {"2", "", "98145", "9991"}},
        // the subject's own "GERAL": its procedures, not those of subject 1's namesake
        {"CMBDOC_TOPICO",
         "GERAL",
         {QStringLiteral("PROC GERAL SERVIÇO")},
         {"FRATOPICO", "FRAPROCEDIMENTO"},
         {"BTimprAST", "BTimprTABAST", "BTAFSD", "BTimprTOP"},
         {"2", "22", "98145", "9991"}},
        {"CMBDOC_TOPICO",
         "BANCADA",
         {"BANCADA TECNICA"},
         {"FRATOPICO", "FRAPROCEDIMENTO"},
         {"BTimprAST", "BTimprTABAST", "BTAFSD", "BTimprTOP"},
         {"2", "20", "98145", "9991"}},
        // a procedure: its processes, the process code emptied
        {"CMBDOC_PROCEDIMENTO",
         "BANCADA TECNICA",
         {"ENCERRAR", "REPARAR", "TESTAR"},
         {"FRATOPICO", "FRAPROCEDIMENTO", "FRAPROCESSOS"},
         {"BTimprAST", "BTimprTABAST", "BTAFSD", "BTimprTOP", "BTimprPRC"},
         {"2", "20", "100", ""}},
        // a process with two report links (one not in the catalogue): the report frame with both names
        {"CMBPROCESSOS",
         "REPARAR",
         {"PENDENCIA DE REPARO", ""},
         {"FRATOPICO", "FRAPROCEDIMENTO", "FRAPROCESSOS", "FRARELATORIO"},
         oferecidos,
         {"2", "20", "100", "1001"}},
        // a report: its print definitions
        {"CMBRELATORIO",
         "PENDENCIA DE REPARO",
         {"RESUMO", "ANALITICO"},
         {"FRATOPICO", "FRAPROCEDIMENTO", "FRAPROCESSOS", "FRARELATORIO", "CMBRPS", "BTRPS"},
         oferecidos,
         {"2", "20", "100", "1001"}},
        // a process without links keeps the frame hidden
        {"CMBPROCESSOS",
         "TESTAR",
         {},
         {"FRATOPICO", "FRAPROCEDIMENTO", "FRAPROCESSOS"},
         oferecidos,
         {"2", "20", "100", "1002"}},
        // a new subject closes the lower levels (their buttons with them); the process code stays
        {"CMBDOC_AST",
         "SISTEMA",
         {"AJUDA", "GERAL"},
         {"FRATOPICO"},
         {"BTimprAST", "BTimprTABAST", "BTAFSD", "BTimprTOP"},
         {"1", "20", "100", "1002"}},
        // the topic level again: its print buttons, shown once, are seen again with their frame
        {"CMBDOC_TOPICO",
         "AJUDA",
         {},
         {"FRATOPICO", "FRAPROCEDIMENTO"},
         {"BTimprAST", "BTimprTABAST", "BTAFSD", "BTimprTOP", "BTimprPRC"},
         {"1", "10", "100", "1002"}},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(std::string(p.combo) + " " + p.escolha);
        escolherTexto(t, p.combo, QString::fromUtf8(p.escolha));
        const char* proximo = QString::fromLatin1(p.combo) == "CMBDOC_AST"            ? "CMBDOC_TOPICO"
                              : QString::fromLatin1(p.combo) == "CMBDOC_TOPICO"       ? "CMBDOC_PROCEDIMENTO"
                              : QString::fromLatin1(p.combo) == "CMBDOC_PROCEDIMENTO" ? "CMBPROCESSOS"
                              : QString::fromLatin1(p.combo) == "CMBPROCESSOS"        ? "CMBRELATORIO"
                                                                                      : "CMBRPS";
        if (!p.lista.isEmpty()) {
            EXPECT_EQ(itensCombo(t, proximo), p.lista);
        }
        EXPECT_EQ(visiveis(t, niveis), p.abertos);
        EXPECT_EQ(visiveis(t, impressao), p.botoes);
        EXPECT_EQ(QStringList({t.LBLLAST->text(), t.LBLTOP->text(), t.LBLPRC->text(), t.LBLPSE->text()}), p.codigos);
    }
}

TEST_F(TelaManual, AReportAndAPrintDefinitionShowTheirCodesWithinTheReportChosen)
{
    SIS_FRMAJUDA_MANUAL_PROCESSO& t = arvore();
    escolherTexto(t, "CMBDOC_AST", QStringLiteral("SERVIÇO"));
    escolherTexto(t, "CMBDOC_TOPICO", "BANCADA");
    escolherTexto(t, "CMBDOC_PROCEDIMENTO", "BANCADA TECNICA");
    escolherTexto(t, "CMBPROCESSOS", "REPARAR");
    escolherTexto(t, "CMBRELATORIO", "PENDENCIA DE REPARO");
    EXPECT_EQ(t.LBLcREL->text(), "45");
    EXPECT_TRUE(t.LBLcREL->isVisibleTo(&t));
    escolherTexto(t, "CMBRPS", "RESUMO");
    EXPECT_EQ(t.LBLIDprint->text(), "R45-A");  // not R46-A, the other report's "RESUMO"
    EXPECT_TRUE(t.LBLIDprint->isVisibleTo(&t));
    // the link without a catalogue row: an empty name, nothing happens
    escolher(t, "CMBRELATORIO", 1);
    EXPECT_EQ(t.LBLcREL->text(), "45");
    // a report no longer in the live catalogue: code 0, hidden, no print definitions
    executar("UPDATE meridano_doc_relatorio SET SIT_REG = 'X' WHERE cREL = 46");
    escolherTexto(t, "CMBPROCESSOS", "ENCERRAR");
    EXPECT_EQ(itensCombo(t, "CMBRELATORIO"), QStringList({"PENDENCIA FISCAL ENTRADA"}));
    escolherTexto(t, "CMBRELATORIO", "PENDENCIA FISCAL ENTRADA");
    EXPECT_EQ(t.LBLcREL->text(), "0");
    EXPECT_FALSE(t.LBLcREL->isVisibleTo(&t));
    EXPECT_FALSE(t.CMBRPS->isVisibleTo(&t));
    EXPECT_FALSE(t.BTRPS->isVisibleTo(&t));
}

TEST_F(TelaManual, ThePrintButtonsPrintOnTheReportPrinterAndSaySo)
{
    SIS_FRMAJUDA_MANUAL_PROCESSO& t = arvore();
    escolherTexto(t, "CMBDOC_AST", QStringLiteral("SERVIÇO"));
    escolherTexto(t, "CMBDOC_TOPICO", "BANCADA");
    const QString cinquentaUm = QString(51, QLatin1Char('A'));
    const QString cinquenta = QString(50, QLatin1Char('B'));
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (1201, 100, ?, 'E'), "
        "(1202, 100, ?, 'E')",
        {cinquentaUm, cinquenta});
    escolherTexto(t, "CMBDOC_PROCEDIMENTO", "BANCADA TECNICA");
    mensagens.esperar(QStringLiteral("RELATORIO IMPRESSO COM SUCESSO"));
    clicar(t, "BTimprPRC");
    EXPECT_EQ(t.LBLPRINT->text(), "LASER-DEREC");
    const auto& d = impressoras.ultimo();
    EXPECT_EQ(d.impressora, "LASER-DEREC");
    const auto& p = d.paginas.at(0);
    EXPECT_EQ(p.formato.papel, impressao::PAPEL_A4);
    EXPECT_EQ(p.formato.orientacao, impressao::RETRATO);
    EXPECT_EQ(p.texto(1), "15:MERIDANO 18");
    EXPECT_EQ(p.linha(1).at(0).fonte.tamanho, 26);
    QStringList l;
    for (int i = 0; i < p.linhas(); ++i) l << p.texto(i);
    EXPECT_TRUE(l.contains("0:AST | 6:2"));
    EXPECT_TRUE(l.contains("0:TOP | 6:20"));
    EXPECT_TRUE(l.contains("0:PRC | 6:100"));
    const int longa = static_cast<int>(l.indexOf("0:1201 | 8:" + cinquentaUm));
    ASSERT_GT(longa, 0);
    EXPECT_EQ(p.linha(longa).at(1).fonte.tamanho, 14);
    EXPECT_EQ(p.linha(longa + 1).at(1).fonte.tamanho, 16);

    // the subject list, 96 subjects: row 96 on page 2 under the footer's page 2
    for (int i = 3; i <= 96; ++i)
        executar("INSERT INTO meridano_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (?, ?, 'E')",
                 {100 + i, QStringLiteral("ASSUNTO %1").arg(i)});
    mensagens.esperar(QStringLiteral("RELATORIO IMPRESSO COM SUCESSO"));
    clicar(t, "BTimprTABAST");
    const auto& lista = impressoras.ultimo();
    ASSERT_EQ(lista.paginas.size(), 2u);
    EXPECT_EQ(lista.paginas[1].texto(1), "0:196 | 20:ASSUNTO 96");
    const auto& p2 = lista.paginas[1];
    EXPECT_EQ(p2.texto(p2.linhas() - 1),
              QString::fromUtf8("0:DPS-001-AST-GERAL | 30:Versão.:1.05-17/04/2020 | 130:Pág .: 2 "));

    // the table buttons of the topics, procedures and processes, which print nothing, are not offered
    for (const char* b : {"BTimprTABTOP", "BTimprTABPRC", "BTimprTABPSE"}) EXPECT_FALSE(t.visivel(b)) << b;

    // no report printer for the workstation: the current printer prints, and it is still said
    executar("DELETE FROM meridano_computador_printer");
    impressao::definirImpressoraAtual(QStringLiteral("PDF-GERAL"));
    mensagens.esperar(QStringLiteral("RELATORIO IMPRESSO COM SUCESSO"));
    clicar(t, "BTimprAST");
    EXPECT_EQ(t.LBLPRINT->text(), "INDISPONIVEL");
    EXPECT_EQ(impressoras.ultimo().impressora, "PDF-GERAL");
}

TEST_F(TelaManual, TheUpdateLevelShowsEachModulesFormsAndShares)
{
    SIS_FRMAJUDA_MANUAL_PROCESSO& t = peloAjuda();
    escolherTexto(t, "CMBSEL", QStringLiteral("ATUALIZAÇÃO DOS FORMULARIOS"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "VERMRD18");
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    EXPECT_EQ(t.TABFORMULARIO->Tab(), 0);
    auto linha = [&t](int k) {
        return QStringList({t.LBLFORN[size_t(k)]->text(), t.LBLpFORN[size_t(k)]->text(), t.LBLREV18[size_t(k)]->text(),
                            t.LBLpREV18[size_t(k)]->text(), t.LBLpMODULO[size_t(k)]->text(),
                            t.LBLREV19[size_t(k)]->text(), t.LBLpREV19[size_t(k)]->text()});
    };
    EXPECT_EQ(linha(7), QStringList({"3", "30,00", "1", "10,00", "33,33", "", ""}));
    EXPECT_EQ(linha(18), QStringList({"3", "30,00", "1", "10,00", "33,33", "", ""}));
    EXPECT_EQ(linha(11), QStringList({"2", "20,00", "1", "10,00", "50,00", "", ""}));
    EXPECT_EQ(linha(5), QStringList({"0", "0,00", "0", "0,00", "0,00", "", ""}));
    EXPECT_EQ(QStringList({t.LBLTOTALFORMULARIO->text(), t.LBLpTOTALFORN->text(), t.LBLTOTALREV18->text(),
                           t.LBLpTOTALREV18->text(), t.LBLTOTALREV20->text()}),
              QStringList({"10", "100 %", "4", "40,00", ""}));
    // the module's number, a hyphen and its short name
    EXPECT_EQ(t.legenda("LBLMODULO_7"), "7-CTRLQ");
    EXPECT_EQ(t.legenda("LBLMODULO_5"), "5-");
    EXPECT_EQ(t.LBLFORN[7]->objectName(), "LBLFORN_7");
    EXPECT_EQ(t.LBLpMODULO[18]->objectName(), "LBLpMODULO18");
    // counted afresh, never added up
    escolherTexto(t, "CMBSEL", QStringLiteral("ATUALIZAÇÃO DOS FORMULARIOS"));
    EXPECT_EQ(linha(7).first(), "3");
    EXPECT_EQ(t.LBLTOTALFORMULARIO->text(), "10");
}

TEST_F(TelaManual, TheLabelsGoToTheLabelPrinter)
{
    SIS_FRMAJUDA_MANUAL_PROCESSO& t = peloAjuda();
    escolherTexto(t, "CMBSEL", "ETIQUETAS");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SUPORTE");
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    digitar(t, "TXTPASTA", "PASTA 12");
    digitar(t, "TXTQTDPASTA", "001/010");
    mensagens.esperar(QStringLiteral("ETIQUETA IMPRESSO COM SUCESSO"));
    clicar(t, "BTETIQUETA");
    EXPECT_EQ(t.LBLPRINT->text(), "ZEBRA-EXP");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& d = impressoras.ultimo();
    EXPECT_EQ(d.impressora, "ZEBRA-EXP");
    EXPECT_EQ(d.paginas.size(), 1u);
    EXPECT_EQ(d.paginas[0].texto(1), "2:PASTA 12");
    EXPECT_EQ(d.paginas[0].linha(1).at(0).fonte.tamanho, 76);

    for (const auto& [n, pontos] : {std::pair{40, 10.0}, std::pair{47, 9.0}}) {
        t.TXTNOME_ASF->clear();
        digitar(t, "TXTASF", "ASF-7");
        digitar(t, "TXTNOME_ASF", QString(n, QLatin1Char('N')));
        mensagens.esperar(QStringLiteral("ETIQUETA IMPRESSO COM SUCESSO"));
        clicar(t, "BTETQASF");
        EXPECT_EQ(impressoras.ultimo().paginas.at(0).linha(3).at(0).fonte.tamanho, pontos) << n;
    }
    // the update frame does nothing
    const size_t documentos = impressoras.documentos().size();
    clicar(t, "BTMERIDANO18REV18OK");
    EXPECT_EQ(impressoras.documentos().size(), documentos);
}

TEST_F(TelaManual, AFailureIsReportedUnderTheManualsOwnIdentity)
{
    SIS_FRMAJUDA_MANUAL_PROCESSO& t = arvore();
    escolherTexto(t, "CMBDOC_AST", QStringLiteral("SERVIÇO"));
    escolherTexto(t, "CMBDOC_TOPICO", "BANCADA");
    escolherTexto(t, "CMBDOC_PROCEDIMENTO", "BANCADA TECNICA");
    core::INSTALAR_RELATORIO_ERROS();
    executar("RENAME TABLE meridano_doc_relatorio_pse TO meridano_doc_relatorio_pse_fora");
    struct Volta {
        ~Volta() { executar("RENAME TABLE meridano_doc_relatorio_pse_fora TO meridano_doc_relatorio_pse"); }
    } volta;
    mensagens.esperarRelatorioErro(1, "S-0145-00012", "CMBPROCESSOS_Click");
    EXPECT_THROW(escolherTexto(t, "CMBPROCESSOS", "REPARAR"), ProgramaEncerrado);
    const auto erro = consultar("SELECT PSE, PRC FROM meridano_erro");
    EXPECT_EQ(erro["PSE"].texto(), "9991");   // the option chosen, not the tree's process 1001
    EXPECT_EQ(erro["PRC"].texto(), "98145");  // form 145's procedure, not the tree's 100
}

}  // namespace
