// Checks that lock a row only to read it (a header's status before an item is added, the order
// that guards a row inserted once, a pair or a part that may not have its row yet, the user's
// access rows) write the row's key in the program's locks in their unit of work: a cluster's
// nodes keep their row locks each for itself, and a row written in the unit is what the cluster
// refuses the later of two commits for. One server shows it as the key's row written by the unit,
// held until the unit ends and gone with a unit rolled back.

#include "bancada_teste.h"

#include "core/acesso.h"
#include "core/conexao.h"
#include "service/intake/ficha_entrada.h"
#include "service/parts/documentos_pecas.h"
#include "service/parts/pecas_stec.h"
#include "service/supervisor/controle_pecas.h"
#include "service/supervisor/mesa_registros.h"
#include "service/technical/doc_tecnico.h"
#include "services/disponibilidade_os.h"

#include "platform/db.h"

#include <functional>

using namespace plataforma;

namespace {

class ChecagensCertificadas : public bancada::Teste {
protected:
    static long long vezes(const QString& chave)
    {
        return suporte::consultar("SELECT COALESCE(MAX(VEZES), 0) FROM TALVEXO_TRAVA WHERE CHAVE = ?", {chave})
            .campo(0)
            .inteiro();
    }
};

struct Caso {
    const char* nome;
    const char* chave;              // the key the check certifies
    std::function<void()> preparar;  // the rows the check finds
    std::function<void()> checar;    // the check, with what it writes
};

TEST_F(ChecagensCertificadas, EachCheckWritesTheKeyOfTheRowItReadInItsUnit)
{
    const Caso casos[] = {
        {"an order's availability, written once under the order",
         "guarda.os.37620",
         [] {},
         [] {
             services::DisponivelOs d;
             d.NR_OS = QStringLiteral("37620");
             services::GRAVAR_OS_DISPONIVEL(d);
         }},
        {"an order's intake ticket, one live per order",
         "guarda.os.37621",
         [] {},
         [] {
             service::ficha::FichaEntrada f;
             f.NR_OS = QStringLiteral("37621");
             service::ficha::GRAVAR_OS_FICHAENTRADA(f);
         }},
        {"a new pair of a part and a service product, which has no row yet",
         "guarda.sis_produto_estoque_qes.501.77",
         [] {},
         [] { service::GRAVAR_QES(service::GravacaoQes::INCLUIR, 501, 77, 3); }},
        {"a part new to a budget",
         "guarda.os_orca_arqrelpeca.37622.st-bat",
         [] {},
         [] {
             service::GRAVAR_OS_ORCA_RELPECA(service::PecaOrcamento{Valor(1), 37622, QStringLiteral("ST-BAT"),
                                                                    QStringLiteral("2"), Valor(Decimal(6))});
         }},
        {"a software's document, rewritten or made",
         "guarda.docsoftware.sw-9",
         [] {},
         [] {
             service::doc::DocumentoSoftware d;
             d.CODIGO_SOFTWARE = QStringLiteral("SW-9");
             d.INFORMACAO = QStringLiteral("OBSERVAÇOES");
             d.OBSERVACAO = QStringLiteral("VERSAO 2");
             service::doc::GRAVAR_DOCSOFTWARE(d);
         }},
        {"the open withdrawal a bench step acts on",
         "guarda.zxtemp_osvda.98801",
         [] { suporte::executar("INSERT INTO ZXTEMP_OSVDA (PedServ, NR_OS, SPS, SIT_REG) VALUES (98801, 37623, 129, 'E')"); },
         [] { service::EXIGIR_RETIRADA_ABERTA(98801, QStringLiteral("37623")); }},
        {"the parts request being built",
         "guarda.zxtemp_osvda.98802",
         [] { suporte::executar("INSERT INTO ZXTEMP_OSVDA (PedServ, NR_OS, SPS, SIT_REG) VALUES (98802, 37624, 129, 'E')"); },
         [] { service::EXIGIR_PEDIDO_STP_EM_CONSTRUCAO(98802); }},
        {"a request item still with the technician, left open",
         "guarda.osvda_stp_arqpedido.99901",
         [] {
             suporte::executar(
                 "INSERT INTO OSVDA_STP_ARQPEDIDO (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, QTD_SALDO, SPS, SIT_REG) "
                 "VALUES (99901, 4401, 1, 501, 2, 2, 122, 'E')");
         },
         [] { service::ENCERRAR_ITEM_STP(Valor(99901LL), 0); }},
        {"the receipt protocol whose workflow row a decision inserts once",
         "guarda.derec_rmr.5501",
         [] {},
         [] {
             service::DecisaoMesa d;
             d.RMR = QStringLiteral("5501");
             (void)service::GRAVAR_FLUXO_TRABALHO_RMR(d);
         }},
        {"the user's access level a step requires",
         "guarda.sisini_acesso.7",
         [] {},
         [] { (void)core::RECUSA_NIVEL_ACESSO(7, 0, QStringLiteral("O PASSO")); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString chave = QString::fromLatin1(caso.chave);
        caso.preparar();
        const long long antes = vezes(chave);
        // a unit rolled back leaves the key as it stood
        {
            db::UnidadeTrabalho unidade;
            caso.checar();
        }
        EXPECT_EQ(vezes(chave), antes) << "the key was written outside the unit";
        // another workstation's session finds the key's row held until the unit ends
        db::ParametrosConexao p = suporte::parametros();
        p.servidor = QStringLiteral("127.0.0.1:%1").arg(suporte::servidor().porta);  // a connection of its own
        db::Conexao outra = db::Conexao::abrir(p);
        {
            db::UnidadeTrabalho unidade;
            caso.checar();
            EXPECT_THROW(outra.consultar("SELECT VEZES FROM TALVEXO_TRAVA WHERE CHAVE = ? FOR UPDATE NOWAIT", {chave}),
                         ErroBanco)
                << "the key's row was not written by the unit";
            unidade.commit();
        }
        outra.fechar();
        EXPECT_EQ(vezes(chave), antes + 1);
    }
}

}  // namespace
