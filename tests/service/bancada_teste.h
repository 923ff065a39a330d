#pragma once
// The technician bench's tests start from the workshop with the main window of technician 7 on
// company 1 placed, the screens registered by name, and today set as the main window sets it.

#include "support/oficina.h"
#include "support/oficina_bancada.h"

#include "service/bench/KORVANTE_FRMTECNICO.h"
#include "service/comum/registros_comum.h"
#include "reports/telas.h"
#include "service/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"
#include "platform/globais.h"

#include <set>

namespace bancada {

// The gate's message for a number that finds no open order.
inline const QString NAO_LOCALIZADA = QStringLiteral(
    "ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS DADOS INFORMADOS - POR FAVOR "
    "VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO ESTEJA FAVOR INFORMAR AO SEU SUPERVISOR , SE FOR ORDEM DE "
    "SERVIÇO INTERNO (OIP) SOLICITE AO DEPARTAMENTO RESPONSAVEL A EMISSAO DA ORDEM  ,PARA OUTROS TIPOS DE SERVIÇOS "
    "FAVOR VERIFICAR COM O RECEBIMENTO(DEREC)");

// The technician ticks "TODOS OS ITEMS FORAM CERTIFICADOS" on the start's page, which a start
// needs before it is saved.
inline void certificar(service::KORVANTE_FRMTECNICO& b)
{
    suporte::escolherAba(b, QStringLiteral("TABGERAL"), service::KORVANTE_FRMTECNICO::ABA_INICIO);
    if (b.CHKTECNICO->Value() != 1) suporte::clicar(b, QStringLiteral("CHKTECNICO"));
}

// What a save that moved the order says: the order and the status it took, with its text.
inline QString gravada(long long nrOs, long long sps)
{
    return service::registros::mensagemOsGravada(QString::number(nrOs), "GRAVADA", QString::number(sps), {});
}

// The screens registered by name, the main window placed with the session of user CUS on company
// 1, and today as the main window sets it.
inline void abrirSessao(const QString& cus, const QString& usuario)
{
    core::INSTALAR_RELATORIO_ERROS();
    reports::REGISTRAR_TELAS();
    service::REGISTRAR_TELAS();
    core::REGISTRAR_TELAS();
    core::Sessao s;
    s.CUS = cus;
    s.USUARIO = usuario;
    s.CMS = QStringLiteral("11");
    s.NASHA = QStringLiteral("1");
    s.COMPUTADOR = QStringLiteral("ESTACAO01");
    s.cCUMRD = QStringLiteral("3");
    s.NR_LOG = QStringLiteral("0");
    s.cRSS = QStringLiteral("1");
    plataforma::ui::Registro::telaSemCarregar<core::ABERTURA>().publicarSessao(s);
    G_DATA_HOJE = QStringLiteral("17/12/2026");
    G_DATA_HOJE_ISO = QStringLiteral("2026-12-17");
}

class Teste : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        abrirSessao(QStringLiteral("7"), QStringLiteral("TECNICO SETE"));
    }

    // The bench as the main window's menu "TECNICO" opens it.
    service::KORVANTE_FRMTECNICO& abrir()
    {
        suporte::clicar(plataforma::ui::tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
        return plataforma::ui::tela<service::KORVANTE_FRMTECNICO>();
    }

    // A number typed or scanned into the number field, and Enter.
    static void pesquisar(service::KORVANTE_FRMTECNICO& b, const QString& numero)
    {
        suporte::digitar(b, QStringLiteral("TXTNUMERO"), numero);
        suporte::teclar(b, QStringLiteral("TXTNUMERO"), 13);
    }

    static void certificar(service::KORVANTE_FRMTECNICO& b) { bancada::certificar(b); }

    // What a save that moved the order says: the order and the status it took, with its text.
    void esperarGravada(long long nrOs, long long sps)
    {
        mensagens.esperar(bancada::gravada(nrOs, sps), plataforma::ui::INFORMACAO);
    }

    // What the close of a withdrawal says of the parts sale it writes (the next sale number) for the
    // order: its status and its parts ("code name (n PCS)", " ; " between them).
    void esperarVendaGravada(long long sps, const QString& pecas, long long nrOs = 1002)
    {
        mensagens.esperar(QStringLiteral("PEDIDO DE PEÇAS NR >>>> %1 GRAVADO COM SUCESSO PARA A ORDEM DE SERVIÇO %2 - "
                                         "STATUS >> %3-%4 >> %5")
                              .arg(suporte::proximaChave(QStringLiteral("osvda")))
                              .arg(nrOs)
                              .arg(sps)
                              .arg(oficina::textoStatus(sps), pecas),
                          plataforma::ui::INFORMACAO);
    }

    // What the abort of withdrawal PedServ gave back, told once it is committed: to the
    // technician's request, or to the stock.
    void esperarRetiradaDevolvida(long long pedServ, bool daRequisicao, const QString& pecas)
    {
        mensagens.esperar(QStringLiteral("PEDIDO TEMPORARIO NR >>>> %1 EXCLUIDO ,PEÇAS DEVOLVIDAS %2 >> %3")
                              .arg(pedServ)
                              .arg(daRequisicao ? QStringLiteral("AO PEDIDO STP DO TECNICO")
                                                : QStringLiteral("AO ESTOQUE"),
                                   pecas),
                          plataforma::ui::INFORMACAO);
    }

    // The finishing page, as the finish button opens it.
    static void finalizar(service::KORVANTE_FRMTECNICO& b)
    {
        b.LBLPROCESSO->setText(QStringLiteral("FINALIZAR"));
        b.INICIAR_TELA();
    }

    // The buttons of the action bar that are shown, left to right.
    static QStringList botoes(const service::KORVANTE_FRMTECNICO& b)
    {
        static const char* const nomes[] = {
            "BTINICIAR", "BTREPARO",       "BTPARAR",    "BtRetirar",  "BTSUPORTE",  "BTSOLICITARSUPOTEC", "BTOIP",
            "BTGERAR",   "BTAGPECA",       "BTESTOQUE",  "BTSTP",      "BTDESCARTE", "BTENCERRARPEDIDO",   "BTCHK",
            "BtSalvar",  "BtConcluir",     "BtAbortar",  "BTPRODUCAO", "BTDOCTEC",   "BTCTRLETECNICO",     "BTOS",
            "BTORCA",    "BTLAUDOTECNICO", "BTCANCELAR", "BTSAIR",     "BTAJUDA"};
        QStringList r;
        for (const char* n : nomes)
            if (b.visivel(QString::fromLatin1(n))) r << QString::fromLatin1(n);
        return r;
    }

    // The first row of a query, which must return one.
    static plataforma::db::Recordset linha(const QString& sql, const plataforma::Parametros& valores = {})
    {
        plataforma::db::Recordset rs = suporte::consultar(sql, valores);
        EXPECT_FALSE(rs.eof()) << sql.toStdString();
        return rs;
    }

    // A stock counter of a product.
    static plataforma::Decimal contador(long long codprod, const char* coluna)
    {
        return linha(QStringLiteral("SELECT %1 FROM sis_produto_estoque_qtde WHERE CODPROD = ?").arg(coluna), {codprod})
            .campo(0)
            .decimal();
    }

    // The user picks the entry of a combo by its text.
    static void escolherTexto(plataforma::ui::Form& f, const QString& combo, const QString& texto)
    {
        auto* c = f.controleComo<plataforma::ui::Combo>(combo);
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        suporte::escolher(f, combo, i);
    }

    // The order numbers the work list shows.
    static std::set<QString> ordensDaLista(const service::KORVANTE_FRMTECNICO& b)
    {
        std::set<QString> r;
        for (int l = 1; l < b.GRIDDADOS->Rows(); ++l) r.insert(b.GRIDDADOS->TextMatrix(l, 0));
        return r;
    }
};

// While it lives, every update of the table fails with "etiqueta presa" (a writer's failure
// forced).
class FalhaAoAtualizar {
public:
    explicit FalhaAoAtualizar(const char* tabela)
    {
        suporte::executar(QStringLiteral("CREATE TRIGGER etiqueta_presa BEFORE UPDATE ON %1 FOR EACH ROW "
                                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'etiqueta presa'")
                              .arg(QString::fromLatin1(tabela)));
    }
    ~FalhaAoAtualizar() { suporte::executar("DROP TRIGGER IF EXISTS etiqueta_presa"); }
    FalhaAoAtualizar(const FalhaAoAtualizar&) = delete;
    FalhaAoAtualizar& operator=(const FalhaAoAtualizar&) = delete;
};

}  // namespace bancada
