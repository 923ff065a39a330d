#pragma once
// The external-repair tests start from the workshop with its external-repair records, the main
// window of technician 7 on company 1, the screens registered by name and today as the main
// window sets it.

#include "support/grade_que_falha.h"
#include "support/oficina.h"
#include "support/oficina_ctrlepf.h"
#include "support/oficina_envioepf.h"
#include "support/oficina_remessaepf.h"

#include "service/bancada_teste.h"

#include "external_repair/CTRLEPROD_FRMCTRLEPF.h"
#include "external_repair/telas.h"
#include "service/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"
#include "platform/erro.h"
#include "platform/globais.h"

#include <functional>

namespace ctrlepf {

// While it lives, the database refuses a step's work on TABELA: each EVENTO on it ("INSERT",
// "UPDATE") fails, or, with no event, the table is out of reach (renamed away) and every statement
// that reads it fails.
class BancoRecusa {
public:
    BancoRecusa(const char* tabela, const char* evento) : tabela_(QString::fromLatin1(tabela)), evento_(evento)
    {
        if (evento_)
            suporte::executar(QStringLiteral("CREATE TRIGGER passo_recusado BEFORE %1 ON %2 FOR EACH ROW "
                                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'passo recusado'")
                                  .arg(QLatin1String(evento_), tabela_));
        else
            suporte::executar(QStringLiteral("RENAME TABLE %1 TO %1_fora").arg(tabela_));
    }
    ~BancoRecusa()
    {
        if (evento_) suporte::executar("DROP TRIGGER IF EXISTS passo_recusado");
        else suporte::executar(QStringLiteral("RENAME TABLE %1_fora TO %1").arg(tabela_));
    }
    BancoRecusa(const BancoRecusa&) = delete;
    BancoRecusa& operator=(const BancoRecusa&) = delete;

private:
    QString tabela_;
    const char* evento_;
};

// While it lives, a screen's grid is one whose columns cannot be laid out; the screen's own grid
// comes back after it (before the screen is unloaded).
class GradeQueFalhaNaTela {
public:
    explicit GradeQueFalhaNaTela(plataforma::ui::Grade*& grade) : grade_(grade), propria_(grade) { grade = &falha_; }
    ~GradeQueFalhaNaTela() { grade_ = propria_; }
    GradeQueFalhaNaTela(const GradeQueFalhaNaTela&) = delete;
    GradeQueFalhaNaTela& operator=(const GradeQueFalhaNaTela&) = delete;

private:
    suporte::GradeDeTelaQueFalha falha_;
    plataforma::ui::Grade*& grade_;
    plataforma::ui::Grade* propria_;
};

class Teste : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        oficina::carregarCtrlepf();
        oficina::carregarRemessaEpf();
        oficina::carregarEnvioEpf();
        external_repair::REGISTRAR_TELAS();
        bancada::abrirSessao(QStringLiteral("7"), QStringLiteral("TECNICO SETE"));
    }

    // The screen as the supervisor desk's "CTRL EPF" opens it.
    external_repair::CTRLEPROD_FRMCTRLEPF& abrir()
    {
        plataforma::ui::Form& mesa = plataforma::ui::Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO"));
        mesa.Show(false);
        suporte::clicar(mesa, QStringLiteral("BTCTRLSAIDA"));
        return plataforma::ui::tela<external_repair::CTRLEPROD_FRMCTRLEPF>();
    }

    // The maintenance process (652) chosen and the unit of internal control number `numero` found.
    external_repair::CTRLEPROD_FRMCTRLEPF& abrirUnidade(const char* numero)
    {
        external_repair::CTRLEPROD_FRMCTRLEPF& t = abrir();
        suporte::clicar(t, QStringLiteral("BTMANUTENÇÃO"));
        pesquisar(t, numero);
        return t;
    }

    static void pesquisar(external_repair::CTRLEPROD_FRMCTRLEPF& t, const char* numero)
    {
        suporte::digitar(t, QStringLiteral("TXTNUMERO"), QString::fromLatin1(numero));
        suporte::teclar(t, QStringLiteral("TXTNUMERO"), 13);
    }

    // A field emptied with Backspace and typed again.
    static void redigitar(external_repair::CTRLEPROD_FRMCTRLEPF& t, const char* campo, const QString& texto)
    {
        const QString nome = QString::fromLatin1(campo);
        const int tamanho = t.legenda(nome).size();
        for (int i = 0; i < tamanho; ++i) suporte::teclar(t, nome, 8);
        suporte::digitar(t, nome, texto);
    }

    static plataforma::Valor coluna(long long registro, const char* nome)
    {
        return suporte::consultar(
            QStringLiteral("SELECT %1 AS V FROM os_ctrlepf WHERE NR_CTRLEPF = ?").arg(QString::fromLatin1(nome)),
            {registro})["V"];
    }

    static long long posicao(long long os)
    {
        return suporte::consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {os})["SPS"].inteiro();
    }

    // The reversal's log, as the external-repair and the dispatch screens write it, with each part
    // of it the server refuses reported under its own code: the log row under its writer's, the
    // reading of the records the step is about to undo under the reading's (TABELA_LIDA, a table
    // the step reads first there, out of reach), a detail row under the detail writer's. For each:
    // PREPARAR leaves a screen ready to reverse, ESTORNAR presses its button, and NADA_ESTORNADO
    // checks that the step left its records as they were (and unloads the screen).
    void cadaFalhaDoLogEstorno(const char* tabelaLida, const std::function<void()>& preparar,
                               const std::function<void()>& nadaEstornado, const std::function<void()>& estornar)
    {
        struct Caso {
            const char* tabela;
            const char* evento;  // none: the table out of reach
            const char* codigo;
            const char* procedimento;
        };
        const Caso casos[] = {
            {"sis_reg_estorno", "INSERT", "Y-0454-00042", "GRAVAR_REG_ESTORNO"},
            {tabelaLida, nullptr, "Y-0454-00043", "OBTER_DETALHE"},
            {"sis_reg_estorno_detalhe", "INSERT", "Y-0454-00044", "GRAVAR_REG_ESTORNO"},
        };
        core::INSTALAR_RELATORIO_ERROS();
        long long nr = 0;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.codigo);
            preparar();
            {
                const BancoRecusa recusa(c.tabela, c.evento);
                mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo),
                                               QString::fromLatin1(c.procedimento));
                EXPECT_THROW(estornar(), plataforma::ProgramaEncerrado);
            }
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_EQ(suporte::contar("sis_reg_estorno"), 0);
            EXPECT_EQ(suporte::contar("sis_reg_estorno_detalhe"), 0);
            nadaEstornado();
            mensagens.limpar();
        }
    }

    static QStringList botoes(const external_repair::CTRLEPROD_FRMCTRLEPF& t)
    {
        QStringList r;
        for (const char* n :
             {"BTENVIO",           "BTREMESSA",    "BTCONSULTAR", "BTMANUTENÇÃO", "BTRELATORIO",  "BTDETALHE_CTRLEPF",
              "BTDESPESA_CTRLEPF", "BTPOSICAOREP", "BtOrcamento", "BTPOSICAOFOR", "BTPOSRMA",     "BTAPROVAR",
              "BtReprov",          "BtPrevisao",   "BTCONFPREV",  "BTESTORNAR",   "BTREIMPRIMIR", "BtConcluir",
              "BtSalvar",          "BTCANCELAR",   "BtSair"})
            if (t.visivel(QString::fromUtf8(n))) r << QString::fromUtf8(n);
        return r;
    }
};

}  // namespace ctrlepf
