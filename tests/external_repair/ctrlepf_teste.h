#pragma once
// The external-repair tests start from the workshop with its external-repair records, the main
// window of technician 7 on company 1, the screens registered by name and today as the main
// window sets it.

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
#include "platform/globais.h"

namespace ctrlepf {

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
